// A reading shown on the instrument it is taken with: the caliper for a
// length, the micrometer for a diameter, as the desktop's reading window
// shows it. The hint explains how it is read; in the self-check the student
// types what they read, and a wrong answer gets the likely slip, never the
// answer. «Тренировка» deals random tasks on both instruments, some with a
// zero error, whose closed instrument is read first, and keeps the score;
// «Цена деления» explains the instrument. The tasks, every text, the drawing and
// every judgement come from the lesson's C++; this dialog only lays them out
// and follows the keys.

import { element } from "./dom";
import { ReadingDrawing } from "./readingDrawing";
import { ReadingSetting } from "./readingSetting";
import type { ReadingsEngine, ReadingTexts } from "./readings";

export const kLengthRow = 1;
export const kDiameterRow = 2;

export class ReadingDialog {
  private texts: ReadingTexts | null = null;
  private drawingTabbed = false; // the drawing has the focus, chosen with Tab
  private readonly drawingBox: HTMLElement;
  private readonly drawing: ReadingDrawing;
  private readonly title: HTMLElement;
  private readonly value: HTMLElement;
  private readonly prompt: HTMLElement;
  private readonly hint: HTMLElement;
  private readonly explanation: HTMLElement;
  private readonly explanationButton: HTMLButtonElement;
  private readonly allRanges: HTMLElement;
  private readonly allRangesBox: HTMLInputElement;
  private readonly answerPanel: HTMLFormElement;
  private readonly answerBox: HTMLInputElement;
  private readonly verdict: HTMLElement;
  private readonly scorePanel: HTMLElement;
  private readonly score: HTMLElement;
  private readonly slips: HTMLElement;
  private readonly previousButton: HTMLButtonElement;
  private readonly nextButton: HTMLButtonElement;
  private readonly newTaskButton: HTMLButtonElement;
  private readonly zeroButton: HTMLButtonElement;
  private readonly hintButton: HTMLButtonElement;
  private readonly selfCheckButton: HTMLButtonElement;
  private readonly practiceButton: HTMLButtonElement;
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
    this.explanationButton = element("#explanation-button", dialog);
    this.allRanges = element("#all-ranges", dialog);
    this.allRangesBox = element("#all-ranges-box", dialog);
    this.answerPanel = element("#answer-panel", dialog);
    this.answerBox = element("#answer-box", dialog);
    this.verdict = element("#verdict", dialog);
    this.scorePanel = element("#practice-score", dialog);
    this.score = element("#score", dialog);
    this.slips = element("#slips", dialog);
    this.previousButton = element("#previous-button", dialog);
    this.nextButton = element("#next-button", dialog);
    this.newTaskButton = element("#new-task-button", dialog);
    this.zeroButton = element("#zero-button", dialog);
    this.hintButton = element("#hint-button", dialog);
    this.selfCheckButton = element("#self-check-button", dialog);
    this.practiceButton = element("#practice-button", dialog);

    this.previousButton.addEventListener("click", () => this.moveBy(-1));
    this.nextButton.addEventListener("click", () => this.moveBy(1));
    this.hintButton.addEventListener("click", () => this.setHint(!pressed(this.hintButton)));
    this.selfCheckButton.addEventListener("click", () => this.setChecking(!pressed(this.selfCheckButton)));
    this.practiceButton.addEventListener("click", () => this.setPractising(!pressed(this.practiceButton)));
    this.newTaskButton.addEventListener("click", () => this.newTask());
    this.explanationButton.addEventListener("click", () => {
      setPressed(this.explanationButton, !pressed(this.explanationButton));
      this.explanation.hidden = !pressed(this.explanationButton);
    });
    this.allRangesBox.addEventListener("change", () => this.engine.setPracticeAllRanges(this.allRangesBox.checked));
    this.zeroButton.addEventListener("click", () => {
      setPressed(this.zeroButton, !pressed(this.zeroButton));
      this.drawing.recentre();
      this.showDrawing();
    });
    element<HTMLButtonElement>("#reveal-button", dialog).addEventListener("click", () => this.revealAnswer());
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
    this.setting = new ReadingSetting(dialog, this.drawingBox, this.drawing, engine, () => this.showTask());
    dialog.addEventListener("close", () => this.onClosed());
    new ResizeObserver(() => {
      if (this.drawing.resized()) this.draw();
    }).observe(this.drawingBox);
  }

  // One of the student's readings, out of the check; a practice session
  // under way goes on, and the reading is shown once it ends.
  open(row: number, measurement: number): void {
    this.engine.openReading(row, measurement);
    setPressed(this.selfCheckButton, false);
    setPressed(this.hintButton, false);
    const opening = !this.dialog.open;
    if (opening) this.dialog.showModal();
    this.showTask();
    // The heading, never disabled, and read out first: the browser's own
    // choice is the first control, which may be disabled a moment later or
    // be the drawing that keeps the arrow keys.
    if (opening) this.title.focus();
  }

  private isChecking(): boolean {
    return (this.texts?.practising ?? false) || pressed(this.selfCheckButton);
  }

  // The closed instrument: while its zero reading is asked for, or asked
  // to be seen again.
  private zeroShown(): boolean {
    const texts = this.texts;
    return texts !== null && (texts.zeroStep || (texts.zeroError && pressed(this.zeroButton)));
  }

  private moveBy(step: number): void {
    if (this.engine.moveReading(step)) this.showTask();
  }

  // A reading or task shown afresh: nothing of the last one stays, and a
  // zero-error task shows the closed instrument first.
  private showTask(): void {
    const texts = this.engine.readingTexts();
    this.texts = texts;
    const practising = texts.practising;
    this.title.textContent = texts.title;
    setPressed(this.practiceButton, practising);
    for (const button of [this.previousButton, this.nextButton, this.selfCheckButton]) button.hidden = practising;
    this.newTaskButton.hidden = !practising;
    this.scorePanel.hidden = !practising;
    this.allRanges.hidden = !practising;
    this.explanation.textContent = texts.explanation;
    this.previousButton.disabled = !texts.hasPrevious;
    this.nextButton.disabled = !texts.hasNext;
    // Where nothing is drawn there is nothing to read: the value stays shown.
    if (!texts.drawn) setPressed(this.selfCheckButton, false);
    this.selfCheckButton.disabled = !texts.drawn;
    this.zeroButton.hidden = !texts.zeroError;
    setPressed(this.zeroButton, false);

    this.value.textContent = texts.value;
    const checking = this.isChecking();
    if (checking || !texts.drawn) setPressed(this.hintButton, false);
    this.answerBox.value = "";
    this.showVerdict(null);
    this.value.hidden = checking;
    this.answerPanel.hidden = !checking;
    this.drawing.recentre();
    this.showDrawing();
    this.showScore();
    // A task of setting a value takes practice's task's place.
    this.setting.show(practising);
  }

  // The measurement or, for a zero-error task, the closed instrument, each
  // with its own hint.
  private showDrawing(): void {
    const texts = this.texts;
    if (!texts) return;
    const zeroShown = this.zeroShown();
    this.prompt.hidden = !texts.practising;
    this.prompt.textContent = zeroShown ? texts.zeroPrompt : texts.prompt;
    // The measurement comes once the zero reading is in.
    this.zeroButton.disabled = texts.zeroStep;
    if (texts.zeroStep) setPressed(this.zeroButton, true);
    this.hint.textContent = zeroShown ? texts.zeroHint : texts.hint;
    this.hintButton.disabled = !texts.drawn;
    this.hint.hidden = !pressed(this.hintButton);
    if (texts.practising && pressed(this.hintButton)) this.engine.practiceHintShown();
    this.drawing.setName(this.isChecking() ? texts.hiddenName : texts.shownName);
    this.draw();
  }

  private draw(): void {
    if (!this.dialog.open) return;
    if (this.setting.active) this.setting.draw();
    else this.drawing.draw(pressed(this.hintButton), this.zeroShown());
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

  private setPractising(practising: boolean): void {
    if (practising) {
      const [seedHigh, seedLow] = crypto.getRandomValues(new Uint32Array(2));
      this.engine.startPractice(seedHigh, seedLow, this.allRangesBox.checked);
    } else {
      this.engine.endPractice();
    }
    setPressed(this.selfCheckButton, false);
    this.showTask();
    if (practising) this.answerBox.focus();
  }

  private newTask(): void {
    if (this.setting.active) {
      this.setting.nextTask();
      this.showTask();
      this.drawingBox.focus();
      return;
    }
    this.engine.nextPracticeTask();
    this.showTask();
    this.answerBox.focus();
  }

  private checkAnswer(): void {
    const judgement = this.engine.checkAnswer(this.answerBox.value);
    this.showVerdict(judgement.verdict, judgement.right);
    this.showStep();
    this.showScore();
    // Above a phone's on-screen keyboard the verdict may lie below the fold.
    this.verdict.scrollIntoView({ block: "nearest" });
    element("#check-button", this.dialog).scrollIntoView({ block: "nearest" });
    this.answerBox.focus({ preventScroll: true });
  }

  private revealAnswer(): void {
    this.value.textContent = this.engine.revealAnswer();
    this.value.hidden = false;
    this.showStep();
    this.showScore();
  }

  // Past a zero-error task's zero reading: the measurement, read afresh.
  private showStep(): void {
    const wasZeroStep = this.texts?.zeroStep ?? false;
    this.texts = this.engine.readingTexts();
    if (!wasZeroStep || this.texts.zeroStep) return;
    setPressed(this.zeroButton, false);
    setPressed(this.hintButton, false);
    this.answerBox.value = "";
    this.drawing.recentre();
    this.showDrawing();
  }

  private showVerdict(text: string | null, right = false): void {
    this.verdict.textContent = text ?? "";
    this.verdict.dataset.verdict = text === null ? "" : right ? "right" : "wrong";
  }

  private showScore(): void {
    if (!this.texts?.practising) return;
    const { score, slips } = this.engine.practiceScore();
    this.score.textContent = score;
    this.slips.textContent = slips;
  }
}

function pressed(button: HTMLButtonElement): boolean {
  return button.getAttribute("aria-pressed") === "true";
}

function setPressed(button: HTMLButtonElement, shown: boolean): void {
  button.setAttribute("aria-pressed", String(shown));
}
