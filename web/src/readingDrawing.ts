// The dialog's drawing: the SVG the C++ writes for the box's size. Where its
// scale would be too fine to read on a small screen, the drawing is enlarged
// and the box pans across it, opening on the place the reading is read.

import type { ReadingsEngine } from "./readings";

export class ReadingDrawing {
  private centredWidth = 0; // 0: centre the next enlarged drawing
  private drawnWidth = 0; // the box's size the drawing was last written for
  private drawnHeight = 0;

  constructor(
    private readonly box: HTMLElement,
    private readonly engine: ReadingsEngine,
  ) {}

  // A new reading, or the other of a zero-error task's two: the next
  // enlarged drawing opens on where it is read.
  recentre(): void {
    this.centredWidth = 0;
  }

  // Whether the box has another size than the drawing was written for: an
  // opening that has just drawn it needs no second drawing.
  resized(): boolean {
    return this.box.clientWidth !== this.drawnWidth || this.box.clientHeight !== this.drawnHeight;
  }

  setName(name: string): void {
    this.box.setAttribute("aria-label", name);
  }

  // The instrument being set, at the value it reads: it opens on where the
  // reading is read, then stays put while the student moves it. Focusable
  // always, for the keys that move it.
  drawSetting(): void {
    this.paint(
      (width, height) => this.engine.settingReadableZoom(width, height),
      (width, height) => this.engine.settingSvg(width, height),
      (width, height) => this.engine.settingCloseUpFocus(width, height),
      true,
    );
  }

  draw(hintShown: boolean, zeroShown: boolean): void {
    this.paint(
      (width, height) => this.engine.readableZoom(width, height, zeroShown),
      (width, height) => this.engine.readingSvg(width, height, hintShown, zeroShown),
      (width, height) => this.engine.closeUpFocus(width, height, zeroShown),
      false,
    );
  }

  private paint(
    zoomFor: (width: number, height: number) => number,
    svgFor: (width: number, height: number) => string,
    focusFor: (width: number, height: number) => number,
    focusable: boolean,
  ): void {
    const boxWidth = this.box.clientWidth;
    const boxHeight = this.box.clientHeight;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    this.drawnWidth = boxWidth;
    this.drawnHeight = boxHeight;
    const zoom = zoomFor(boxWidth, boxHeight);
    // Only an enlarged drawing scrolls, and then the keyboard can reach it.
    this.box.classList.toggle("panned", zoom > 1);
    if (zoom > 1 || focusable) this.box.tabIndex = 0;
    else this.box.removeAttribute("tabindex");
    const width = Math.ceil(boxWidth * zoom);
    const height = Math.ceil(boxHeight * zoom);
    this.box.innerHTML = svgFor(width, height);
    if (zoom > 1 && this.centredWidth !== width) {
      this.centredWidth = width;
      const focus = focusFor(width, height);
      this.box.scrollLeft = focus - boxWidth / 2;
      this.box.scrollTop = height - boxHeight;
    }
  }
}
