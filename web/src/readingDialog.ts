// A reading shown on the instrument it is taken with: the caliper for a
// length, the micrometer for a diameter, as the desktop's reading window
// shows it. The hint explains how it is read; in the self-check the student
// types what they read, and a wrong answer gets the likely slip, never the
// answer. «Тренировка» deals random tasks on both instruments, some with a
// zero error, whose closed instrument is read first, and keeps the score;
// «Цена деления» explains the instrument. Every rule of the dialog, the tasks,
// every text, the drawing and every judgement come from the lesson's C++
// (ReadingSession, through web/wasm/ReadingWindowExports.cpp): this dialog
// passes the student's presses in, lays out what the session's view says
// and follows the keys.

import { element } from "./dom";
import { ReadingDrawing } from "./readingDrawing";
import { ReadingSetting } from "./readingSetting";
import type { DialogControl, ReadingsEngine, ReadingView } from "./readings";

export const kLengthRow = 1;
export const kDiameterRow = 2;

export class ReadingDialog {
  private view: ReadingView | null = null;
  private drawingTabbed = false; // the drawing has the focus, chosen with Tab
  private readonly drawingBox: HTMLElement;
  private readonly drawing: ReadingDrawing;
  private readonly title: HTMLElement;
  private readonly value: HTMLElement;
  private readonly prompt: HTMLElement;
  private readonly hint: HTMLElement;
  private readonly explanation: HTMLElement;
  private readonly allRanges: HTMLElement;
  private readonly allRangesBox: HTMLInputElement;
  private readonly answerPanel: HTMLFormElement;
  private readonly answerBox: HTMLInputElement;
  private readonly verdict: HTMLElement;
  private readonly scorePanel: HTMLElement;
  private readonly score: HTMLElement;
  private readonly slips: HTMLElement;
  private readonly buttons: Partial<Record<DialogControl, HTMLButtonElement>>;
  private readonly setting: ReadingSetting;

  constructor(
    private readonly dialog: HTMLDialogElement,
    private readonly engine: ReadingsEngine,
    private readonly onClosed: () => void,
  ) {
    this.drawingBox = element("#reading-drawing", dialog);
    this.drawing = new ReadingDrawing(this.drawingBox, engine);
    this.title = element("#reading-title", dialog);
    this.value = element("#reading-value", dialog);
    this.prompt = element("#practice-prompt", dialog);
    this.hint = element("#reading-hint", dialog);
    this.explanation = element("#instrument-explanation", dialog);
    this.allRanges = element("#all-ranges", dialog);
    this.allRangesBox = element("#all-ranges-box", dialog);
    this.answerPanel = element("#answer-panel", dialog);
    this.answerBox = element("#answer-box", dialog);
    this.verdict = element("#verdict", dialog);
    this.scorePanel = element("#practice-score", dialog);
    this.score = element("#score", dialog);
    this.slips = element("#slips", dialog);
    this.buttons = {
      previous: element<HTMLButtonElement>("#previous-button", dialog),
      next: element<HTMLButtonElement>("#next-button", dialog),
      selfCheck: element<HTMLButtonElement>("#self-check-button", dialog),
      practice: element<HTMLButtonElement>("#practice-button", dialog),
      newTask: element<HTMLButtonElement>("#new-task-button", dialog),
      hint: element<HTMLButtonElement>("#hint-button", dialog),
      zero: element<HTMLButtonElement>("#zero-button", dialog),
      explanation: element<HTMLButtonElement>("#explanation-button", dialog),
    };

    const on = (control: DialogControl, press: () => void) =>
      this.buttons[control]?.addEventListener("click", press);
    on("previous", () => this.moveBy(-1));
    on("next", () => this.moveBy(1));
    on("hint", () => this.act(() => this.engine.setReadingHint(!this.pressed("hint"))));
    on("selfCheck", () => {
      this.act(() => this.engine.setReadingCheck(!this.pressed("selfCheck")));
      if (this.view?.answerShown) this.answerBox.focus();
    });
    on("practice", () => this.setPractising(!this.pressed("practice")));
    on("newTask", () => this.newTask());
    on("explanation", () => this.act(() => this.engine.setInstrumentExplanation(!this.pressed("explanation"))));
    on("zero", () => this.act(() => this.engine.setZeroReadingShown(!this.pressed("zero"))));
    this.allRangesBox.addEventListener("change", () =>
      this.act(() => this.engine.setPracticeAllRanges(this.allRangesBox.checked)),
    );
    element<HTMLButtonElement>("#reveal-button", dialog).addEventListener("click", () =>
      this.act(() => this.engine.revealAnswer()),
    );
    element<HTMLButtonElement>("#close-button", dialog).addEventListener("click", () => dialog.close());
    this.answerPanel.addEventListener("submit", (event) => {
      event.preventDefault();
      this.checkAnswer();
    });
    // An enlarged drawing pans with the keys only once the student has
    // chosen it with Tab; clicked, or given the focus by the dialog, it
    // leaves them to the measurements.
    let tabPressed = false;
    dialog.addEventListener("pointerdown", () => (tabPressed = false), true);
    this.drawingBox.addEventListener("focus", () => (this.drawingTabbed = tabPressed));
    this.drawingBox.addEventListener("blur", () => (this.drawingTabbed = false));
    // Left and Right step through the row's measurements from anywhere but
    // the answer box, which keeps them for its cursor.
    dialog.addEventListener("keydown", (event) => {
      tabPressed = event.key === "Tab";
      const own = event.target === this.answerBox || (event.target === this.drawingBox && this.drawingTabbed);
      if (own || event.altKey || event.ctrlKey || event.metaKey) return;
      const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      this.moveBy(step);
    });
    this.setting = new ReadingSetting(dialog, this.drawingBox, engine, () => this.show());
    dialog.addEventListener("close", () => this.onClosed());
    new ResizeObserver(() => {
      if (this.drawing.resized()) this.draw();
    }).observe(this.drawingBox);
  }

  // One of the student's readings; a practice session under way goes on,
  // and the reading is shown once it ends.
  open(row: number, measurement: number): void {
    this.engine.openReading(row, measurement);
    const opening = !this.dialog.open;
    if (opening) this.dialog.showModal();
    this.show();
    // The heading, never disabled, and read out first: the browser's own
    // choice is the first control, which may be disabled a moment later or
    // be the drawing that keeps the arrow keys.
    if (opening) this.title.focus();
  }

  private pressed(control: DialogControl): boolean {
    return this.view?.[`${control}Pressed`] ?? false;
  }

  // The student's press passed to the session, then what it says shown.
  private act(press: () => unknown): void {
    press();
    this.show();
  }

  private moveBy(step: number): void {
    if (this.engine.moveReading(step)) this.show();
  }

  private setPractising(practising: boolean): void {
    if (practising) {
      const [seedHigh, seedLow] = crypto.getRandomValues(new Uint32Array(2));
      this.engine.startPractice(seedHigh, seedLow, this.allRangesBox.checked);
    } else {
      this.engine.endPractice();
    }
    this.show();
    if (practising) this.answerBox.focus();
  }

  private newTask(): void {
    this.act(() => this.engine.nextPracticeTask());
    if (this.view?.settingShown) this.drawingBox.focus();
    else this.answerBox.focus();
  }

  private checkAnswer(): void {
    this.act(() => this.engine.checkAnswer(this.answerBox.value));
    // Above a phone's on-screen keyboard the verdict may lie below the fold.
    this.verdict.scrollIntoView({ block: "nearest" });
    element("#check-button", this.dialog).scrollIntoView({ block: "nearest" });
    this.answerBox.focus({ preventScroll: true });
  }

  // What the session says, laid out: a reading shown afresh empties the
  // answer box and opens the drawing where the reading is read.
  private show(): void {
    const last = this.view;
    const view = this.engine.readingView();
    this.view = view;
    this.title.textContent = view.title;
    for (const [control, button] of Object.entries(this.buttons) as [DialogControl, HTMLButtonElement][]) {
      button.hidden = !view[`${control}Visible`];
      button.disabled = !view[`${control}Enabled`];
      button.setAttribute("aria-pressed", String(view[`${control}Pressed`]));
    }
    this.allRanges.hidden = !view.allRangesVisible;
    this.allRangesBox.checked = view.allRangesPressed;
    this.value.textContent = view.value;
    this.value.hidden = !view.valueShown;
    this.answerPanel.hidden = !view.answerShown;
    const afresh = last?.shownAfresh !== view.shownAfresh;
    if (afresh) this.answerBox.value = "";
    this.verdict.textContent = view.verdict;
    this.verdict.dataset.verdict = view.verdict === "" ? "" : view.verdictRight ? "right" : "wrong";
    this.hint.textContent = view.hint;
    this.hint.hidden = !view.hintShown;
    this.prompt.textContent = view.prompt;
    this.prompt.hidden = !view.promptShown;
    this.explanation.textContent = view.explanation;
    this.explanation.hidden = !view.explanationShown;
    this.scorePanel.hidden = !view.scoreShown;
    this.score.textContent = view.score;
    this.slips.textContent = view.slips;
    this.drawing.setName(view.drawingName);
    this.setting.show(view);
    if (afresh || last?.zeroShown !== view.zeroShown) this.drawing.recentre();
    this.draw();
  }

  private draw(): void {
    if (!this.dialog.open || !this.view) return;
    if (this.view.settingShown) this.drawing.drawSetting();
    else this.drawing.draw(this.view.drawingHint, this.view.zeroShown);
  }
}
