// A reading shown on the instrument it is taken with: the caliper for a
// length, the micrometer for a diameter, as the desktop's reading window
// shows it. The hint explains how it is read; in the self-check the student
// types what they read, and a wrong answer gets the likely slip, never the
// answer. Every text, the drawing and every judgement come from the lesson's
// C++; this dialog only lays them out and follows the keys.

import { element } from "./dom";
import { ReadingDrawing } from "./readingDrawing";
import type { ReadingsEngine, ReadingTexts } from "./readings";

export const kLengthRow = 1;
export const kDiameterRow = 2;

export class ReadingDialog {
  private texts: ReadingTexts | null = null;
  private readonly drawingBox: HTMLElement;
  private readonly drawing: ReadingDrawing;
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
    this.drawingBox = element("#reading-drawing", dialog);
    this.drawing = new ReadingDrawing(this.drawingBox, engine);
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
    this.hintButton.addEventListener("click", () => this.setHint(!pressed(this.hintButton)));
    this.selfCheckButton.addEventListener("click", () => this.setChecking(!pressed(this.selfCheckButton)));
    element<HTMLButtonElement>("#reveal-button", dialog).addEventListener("click", () => this.revealAnswer());
    element<HTMLButtonElement>("#close-button", dialog).addEventListener("click", () => dialog.close());
    this.answerPanel.addEventListener("submit", (event) => {
      event.preventDefault();
      this.checkAnswer();
    });
    // Left and Right step through the row's measurements from anywhere but
    // the answer box, which keeps them for its cursor.
    dialog.addEventListener("keydown", (event) => {
      // An enlarged drawing keeps them for panning.
      const own = event.target === this.answerBox || event.target === this.drawingBox;
      if (own || event.altKey || event.ctrlKey || event.metaKey) return;
      const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      this.moveBy(step);
    });
    dialog.addEventListener("close", () => this.onClosed());
    new ResizeObserver(() => this.draw()).observe(this.drawingBox);
  }

  // One of the student's readings, out of the check.
  open(row: number, measurement: number): void {
    this.engine.openReading(row, measurement);
    setPressed(this.selfCheckButton, false);
    setPressed(this.hintButton, false);
    if (!this.dialog.open) this.dialog.showModal();
    this.showTask();
  }

  private isChecking(): boolean {
    return pressed(this.selfCheckButton);
  }

  private moveBy(step: number): void {
    if (this.engine.moveReading(step)) this.showTask();
  }

  // A reading shown afresh: nothing of the last one stays.
  private showTask(): void {
    const texts = this.engine.readingTexts();
    this.texts = texts;
    this.title.textContent = texts.title;
    this.previousButton.disabled = !texts.hasPrevious;
    this.nextButton.disabled = !texts.hasNext;
    // Where nothing is drawn there is nothing to read: the value stays shown.
    if (!texts.drawn) setPressed(this.selfCheckButton, false);
    this.selfCheckButton.disabled = !texts.drawn;

    this.value.textContent = texts.value;
    this.hint.textContent = texts.hint;
    const checking = this.isChecking();
    if (checking || !texts.drawn) setPressed(this.hintButton, false);
    this.answerBox.value = "";
    this.showVerdict(null);
    this.value.hidden = checking;
    this.answerPanel.hidden = !checking;
    this.drawing.recentre();
    this.showDrawing();
  }

  private showDrawing(): void {
    const texts = this.texts;
    if (!texts) return;
    this.hintButton.disabled = !texts.drawn;
    this.hint.hidden = !pressed(this.hintButton);
    this.drawing.setName(this.isChecking() ? texts.hiddenName : texts.shownName);
    this.draw();
  }

  private draw(): void {
    if (this.dialog.open) this.drawing.draw(pressed(this.hintButton), false);
  }

  private setHint(shown: boolean): void {
    setPressed(this.hintButton, shown);
    this.showDrawing();
  }

  private setChecking(checking: boolean): void {
    setPressed(this.selfCheckButton, checking);
    this.showTask();
    if (checking) this.answerBox.focus();
  }

  private checkAnswer(): void {
    const judgement = this.engine.checkAnswer(this.answerBox.value);
    this.showVerdict(judgement.verdict, judgement.right);
    this.answerBox.focus();
  }

  private revealAnswer(): void {
    this.value.textContent = this.engine.revealAnswer();
    this.value.hidden = false;
  }

  private showVerdict(text: string | null, right = false): void {
    this.verdict.textContent = text ?? "";
    this.verdict.dataset.verdict = text === null ? "" : right ? "right" : "wrong";
  }
}

function pressed(button: HTMLButtonElement): boolean {
  return button.getAttribute("aria-pressed") === "true";
}

function setPressed(button: HTMLButtonElement, shown: boolean): void {
  button.setAttribute("aria-pressed", String(shown));
}
