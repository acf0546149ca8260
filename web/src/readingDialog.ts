// A reading shown on the instrument it is taken with: the caliper for a
// length, the micrometer for a diameter. The drawing, its hint, every text
// and the answer check come from the C++ the desktop's reading window uses;
// this dialog only lays them out and follows the keys.

import { element } from "./dom";
import type { ReadingsEngine, ReadingTexts } from "./readings";

export const kLengthRow = 1;
export const kDiameterRow = 2;
const kMeasurements = 5;

export class ReadingDialog {
  private row = kLengthRow;
  private measurement = 1;
  private texts: ReadingTexts | null = null;
  private panned = "";
  private readonly drawing: HTMLElement;
  private readonly title: HTMLElement;
  private readonly value: HTMLElement;
  private readonly hint: HTMLElement;
  private readonly answerPanel: HTMLFormElement;
  private readonly answerBox: HTMLInputElement;
  private readonly verdict: HTMLElement;
  private readonly previousButton: HTMLButtonElement;
  private readonly nextButton: HTMLButtonElement;
  private readonly hintButton: HTMLButtonElement;
  private readonly selfCheckButton: HTMLButtonElement;

  constructor(
    private readonly dialog: HTMLDialogElement,
    private readonly engine: ReadingsEngine,
    private readonly onClosed: () => void,
  ) {
    this.drawing = element("#reading-drawing", dialog);
    this.title = element("#reading-title", dialog);
    this.value = element("#reading-value", dialog);
    this.hint = element("#reading-hint", dialog);
    this.answerPanel = element("#answer-panel", dialog);
    this.answerBox = element("#answer-box", dialog);
    this.verdict = element("#verdict", dialog);
    this.previousButton = element("#previous-button", dialog);
    this.nextButton = element("#next-button", dialog);
    this.hintButton = element("#hint-button", dialog);
    this.selfCheckButton = element("#self-check-button", dialog);

    this.previousButton.addEventListener("click", () => this.moveBy(-1));
    this.nextButton.addEventListener("click", () => this.moveBy(1));
    this.hintButton.addEventListener("click", () => this.setHint(!this.pressed(this.hintButton)));
    this.selfCheckButton.addEventListener("click", () => this.setChecking(!this.pressed(this.selfCheckButton)));
    element<HTMLButtonElement>("#close-button", dialog).addEventListener("click", () => dialog.close());
    this.answerPanel.addEventListener("submit", (event) => {
      event.preventDefault();
      this.checkAnswer();
    });
    // Left and Right step through the row's measurements from anywhere but
    // the answer box, which keeps them for its cursor.
    dialog.addEventListener("keydown", (event) => {
      // An enlarged drawing keeps them for panning.
      const own = event.target === this.answerBox || event.target === this.drawing;
      if (own || event.altKey || event.ctrlKey || event.metaKey) return;
      const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      this.moveBy(step);
    });
    dialog.addEventListener("close", () => this.onClosed());
    new ResizeObserver(() => this.draw()).observe(this.drawing);
  }

  open(row: number, measurement: number): void {
    this.row = row;
    this.measurement = measurement;
    this.setChecking(false);
    this.setHint(false);
    this.refresh();
    if (!this.dialog.open) this.dialog.showModal();
    this.draw();
  }

  private pressed(button: HTMLButtonElement): boolean {
    return button.getAttribute("aria-pressed") === "true";
  }

  private moveBy(step: number): void {
    const measurement = Math.min(Math.max(this.measurement + step, 1), kMeasurements);
    if (measurement === this.measurement) return;
    this.measurement = measurement;
    // A new reading in the check is read afresh.
    if (this.pressed(this.selfCheckButton)) {
      this.setHint(false);
      this.answerBox.value = "";
      this.verdict.textContent = "";
      this.verdict.dataset.verdict = "";
    }
    this.refresh();
    this.draw();
  }

  private refresh(): void {
    const texts = this.engine.readingTexts(this.row, this.measurement);
    this.texts = texts;
    this.title.textContent = texts.title;
    this.value.textContent = texts.value;
    this.hint.textContent = texts.hint;
    this.previousButton.disabled = this.measurement <= 1;
    this.nextButton.disabled = this.measurement >= kMeasurements;
    // Where nothing is drawn there is nothing to read: the value stays shown.
    if (!texts.drawn) {
      this.setHint(false);
      this.setChecking(false);
    }
    this.hintButton.disabled = !texts.drawn;
    this.selfCheckButton.disabled = !texts.drawn;
    this.updateName();
  }

  private draw(): void {
    if (!this.dialog.open) return;
    const boxWidth = this.drawing.clientWidth;
    const boxHeight = this.drawing.clientHeight;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    // On a small screen the enlarged scale would be too fine to read: the
    // whole drawing is then enlarged, and the view pans across it.
    const zoom = this.engine.readableZoom(this.row, this.measurement, boxWidth, boxHeight);
    // Only an enlarged drawing scrolls, and then the keyboard can reach it.
    this.drawing.classList.toggle("panned", zoom > 1);
    if (zoom > 1) this.drawing.tabIndex = 0;
    else this.drawing.removeAttribute("tabindex");
    const width = Math.ceil(boxWidth * zoom);
    const height = Math.ceil(boxHeight * zoom);
    this.drawing.innerHTML = this.engine.readingSvg(
      this.row,
      this.measurement,
      width,
      height,
      this.pressed(this.hintButton),
    );
    const view = `${this.row}/${this.measurement}/${width}`;
    if (zoom > 1 && this.panned !== view) {
      // A new reading opens with the place it is read in the middle.
      this.panned = view;
      const focus = this.engine.closeUpFocus(this.row, this.measurement, width, height);
      this.drawing.scrollLeft = focus - boxWidth / 2;
      this.drawing.scrollTop = height - boxHeight;
    }
  }

  private setHint(shown: boolean): void {
    this.hintButton.setAttribute("aria-pressed", String(shown));
    this.hint.hidden = !shown;
    this.draw();
  }

  private setChecking(checking: boolean): void {
    const was = this.pressed(this.selfCheckButton);
    this.selfCheckButton.setAttribute("aria-pressed", String(checking));
    this.updateName();
    if (checking === was) return;
    this.value.hidden = checking;
    this.answerPanel.hidden = !checking;
    this.setHint(false);
    this.answerBox.value = "";
    this.verdict.textContent = "";
    this.verdict.dataset.verdict = "";
    if (checking) this.answerBox.focus();
  }

  private updateName(): void {
    if (!this.texts) return;
    const checking = this.pressed(this.selfCheckButton);
    this.drawing.setAttribute("aria-label", checking ? this.texts.hiddenName : this.texts.shownName);
  }

  private checkAnswer(): void {
    if (!this.texts) return;
    const right = this.engine.answerIsRight(this.row, this.measurement, this.answerBox.value);
    this.verdict.textContent = right ? this.texts.right : this.texts.wrong;
    this.verdict.dataset.verdict = right ? "right" : "wrong";
    if (!right) this.setHint(true);
  }
}
