// «Установить отсчёт» in practice: the student sets a value on the
// instrument by dragging the drawing with the mouse or a finger, or with
// the keys, and checks it. The lesson's C++ keeps the target and the value,
// converts every drag and key and writes every text (web/wasm/
// SettingExports.cpp); this only forwards the pointer and the keys and
// shows what comes back.

import { element } from "./dom";
import type { ReadingDrawing } from "./readingDrawing";
import type { ReadingsEngine, SettingTexts } from "./readings";

export class ReadingSetting {
  private texts: SettingTexts = { setting: false, title: "", prompt: "", announcement: "" };
  private readonly button: HTMLButtonElement;
  private readonly panel: HTMLElement;
  private readonly value: HTMLElement;
  private readonly verdict: HTMLElement;
  private dragging: number | null = null; // the pointer that drags

  constructor(
    private readonly dialog: HTMLDialogElement,
    private readonly drawingBox: HTMLElement,
    private readonly drawing: ReadingDrawing,
    private readonly engine: ReadingsEngine,
    private readonly onToggled: () => void,
  ) {
    this.button = element("#setting-button", dialog);
    this.panel = element("#setting-panel", dialog);
    this.value = element("#setting-value", dialog);
    this.verdict = element("#setting-verdict", dialog);

    this.button.addEventListener("click", () => this.toggle());
    element<HTMLButtonElement>("#setting-check-button", dialog).addEventListener("click", () => this.check());
    this.drawingBox.addEventListener("keydown", (event) => {
      if (!this.texts.setting || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      const key = new TextEncoder().encode(event.key);
      if (!this.engine.settingKey(key)) return;
      event.preventDefault();
      event.stopPropagation();
      this.moved();
    });
    this.drawingBox.addEventListener("pointerdown", (event) => {
      if (!this.texts.setting || !event.isPrimary || event.button !== 0) return;
      const at = this.pointInDrawing(event);
      if (!at) return;
      event.preventDefault();
      this.drawingBox.focus();
      this.drawingBox.setPointerCapture(event.pointerId);
      this.dragging = event.pointerId;
      this.engine.settingBeginDrag(at.x, at.y, at.width, at.height);
    });
    this.drawingBox.addEventListener("pointermove", (event) => {
      if (event.pointerId !== this.dragging) return;
      const at = this.pointInDrawing(event);
      if (at && this.engine.settingDragTo(at.x, at.y)) this.moved();
    });
    const end = (event: PointerEvent) => {
      if (event.pointerId !== this.dragging) return;
      this.dragging = null;
      this.engine.settingEndDrag();
    };
    this.drawingBox.addEventListener("pointerup", end);
    this.drawingBox.addEventListener("pointercancel", end);
  }

  get active(): boolean {
    return this.texts.setting;
  }

  // After practice's task was shown: a setting task under way takes its
  // place; out of practice there is none, nor the button.
  show(practising: boolean): void {
    this.texts = this.engine.settingTexts();
    this.button.hidden = !practising;
    this.button.setAttribute("aria-pressed", String(this.texts.setting));
    this.panel.hidden = !this.texts.setting;
    this.drawingBox.classList.toggle("setting", this.texts.setting);
    if (!this.texts.setting) return;
    element("#reading-title", this.dialog).textContent = this.texts.title;
    element("#reading-value", this.dialog).hidden = true;
    element("#answer-panel", this.dialog).hidden = true;
    element("#reading-hint", this.dialog).hidden = true;
    element<HTMLButtonElement>("#zero-button", this.dialog).hidden = true;
    const hintButton = element<HTMLButtonElement>("#hint-button", this.dialog);
    hintButton.setAttribute("aria-pressed", "false");
    hintButton.disabled = true;
    const prompt = element("#practice-prompt", this.dialog);
    prompt.hidden = false;
    prompt.textContent = this.texts.prompt;
    this.drawing.recentre();
    this.showValue();
  }

  // The drawing at the value the instrument reads, without panning away
  // from where the student looks.
  draw(): void {
    this.drawing.drawSetting();
  }

  nextTask(): void {
    this.engine.nextSettingTask();
  }

  private toggle(): void {
    if (this.texts.setting) {
      this.engine.endSetting();
    } else {
      const [seedHigh, seedLow] = crypto.getRandomValues(new Uint32Array(2));
      this.engine.startSetting(seedHigh, seedLow);
    }
    this.onToggled();
    if (this.texts.setting) this.drawingBox.focus();
  }

  private moved(): void {
    this.texts = this.engine.settingTexts();
    this.showValue();
  }

  private showValue(): void {
    this.value.textContent = this.texts.announcement;
    this.drawing.setName(this.texts.announcement);
    // A verdict stands for the value it was given on.
    this.showVerdict("", false);
    this.draw();
  }

  private check(): void {
    const { verdict, right } = this.engine.checkSetting();
    this.showVerdict(verdict, right);
    // Back to the instrument, to go on setting it.
    this.drawingBox.focus();
  }

  private showVerdict(text: string, right: boolean): void {
    this.verdict.textContent = text;
    this.verdict.dataset.verdict = text === "" ? "" : right ? "right" : "wrong";
  }

  // Where the pointer is in the drawing's own pixels, and the drawing's size.
  private pointInDrawing(event: PointerEvent): { x: number; y: number; width: number; height: number } | null {
    const svg = this.drawingBox.querySelector("svg");
    if (!svg) return null;
    const rect = svg.getBoundingClientRect();
    return { x: event.clientX - rect.left, y: event.clientY - rect.top, width: rect.width, height: rect.height };
  }
}
