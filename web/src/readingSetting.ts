// «Установить отсчёт» in practice: the student sets a value on the
// instrument by dragging the drawing with the mouse or a finger, or with
// the keys, and checks it. The lesson's C++ keeps the target and the value,
// converts every drag and key and writes every text (web/wasm/
// SettingExports.cpp); this only forwards the pointer and the keys, and
// lays out its part of the dialog's view.

import { element } from "./dom";
import type { ReadingsEngine, ReadingView } from "./readings";

export class ReadingSetting {
  private shown = false; // a setting task is under way
  private readonly button: HTMLButtonElement;
  private readonly panel: HTMLElement;
  private readonly value: HTMLElement;
  private readonly verdict: HTMLElement;
  private dragging: number | null = null; // the pointer that drags

  constructor(
    dialog: HTMLDialogElement,
    private readonly drawingBox: HTMLElement,
    private readonly engine: ReadingsEngine,
    private readonly onChanged: () => void,
  ) {
    this.button = element("#setting-button", dialog);
    this.panel = element("#setting-panel", dialog);
    this.value = element("#setting-value", dialog);
    this.verdict = element("#setting-verdict", dialog);

    this.button.addEventListener("click", () => this.toggle());
    element<HTMLButtonElement>("#setting-check-button", dialog).addEventListener("click", () => this.check());
    this.drawingBox.addEventListener("keydown", (event) => {
      if (!this.shown || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      const key = new TextEncoder().encode(event.key);
      if (!this.engine.settingKey(key)) return;
      event.preventDefault();
      event.stopPropagation();
      this.onChanged();
    });
    this.drawingBox.addEventListener("pointerdown", (event) => {
      if (!this.shown || !event.isPrimary || event.button !== 0) return;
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
      if (at && this.engine.settingDragTo(at.x, at.y)) this.onChanged();
    });
    const end = (event: PointerEvent) => {
      if (event.pointerId !== this.dragging) return;
      this.dragging = null;
      this.engine.settingEndDrag();
    };
    this.drawingBox.addEventListener("pointerup", end);
    this.drawingBox.addEventListener("pointercancel", end);
  }

  // The button, the panel with the value the instrument reads and the
  // check's verdict, as the dialog's view says.
  show(view: ReadingView): void {
    this.shown = view.settingShown;
    this.button.hidden = !view.settingVisible;
    this.button.setAttribute("aria-pressed", String(view.settingPressed));
    this.panel.hidden = !view.settingShown;
    this.drawingBox.classList.toggle("setting", view.settingShown);
    this.value.textContent = view.settingValue;
    this.verdict.textContent = view.settingVerdict;
    this.verdict.dataset.verdict = view.settingVerdict === "" ? "" : view.settingRight ? "right" : "wrong";
  }

  private toggle(): void {
    if (this.shown) {
      this.engine.endSetting();
    } else {
      const [seedHigh, seedLow] = crypto.getRandomValues(new Uint32Array(2));
      this.engine.startSetting(seedHigh, seedLow);
    }
    this.onChanged();
    if (this.shown) this.drawingBox.focus();
  }

  private check(): void {
    this.engine.checkSetting();
    this.onChanged();
    // Back to the instrument, to go on setting it.
    this.drawingBox.focus();
  }

  // Where the pointer is in the drawing's own pixels, and the drawing's size.
  private pointInDrawing(event: PointerEvent): { x: number; y: number; width: number; height: number } | null {
    const svg = this.drawingBox.querySelector("svg");
    if (!svg) return null;
    const rect = svg.getBoundingClientRect();
    return { x: event.clientX - rect.left, y: event.clientY - rect.top, width: rect.width, height: rect.height };
  }
}
