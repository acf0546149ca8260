// The page's bridge to the C++ that the desktop program and the instructor's
// tool share: a name's readings and where a pasted name's first line ends.
// Texts go into the module as UTF-16 code units (pointer and length), the
// way the desktop's name box hands them over; the toolchain's own string
// conversion would mangle a lone surrogate and drop what follows a NUL.

import createReadingsModule from "readings-wasm";
import loadWasm from "readings-wasm-binary";

interface ReadingsModule {
  HEAPU8: Uint8Array;
  HEAPU16: Uint16Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  _NameReadingsTable(name: number, nameLength: number, separator: number, separatorLength: number): number;
  _FirstLineLength(text: number, length: number): number;
  _ReadingWindowTexts(row: number, measurement: number): number;
  _ReadingCellHelp(): number;
  _ReadingDrawingSvg(row: number, measurement: number, width: number, height: number, hint: number): number;
  _ReadingCloseUpScale(row: number, measurement: number, width: number, height: number): number;
  _ReadingReadableZoom(row: number, measurement: number, width: number, height: number): number;
  _ReadingCloseUpFocus(row: number, measurement: number, width: number, height: number): number;
  _AnswerIsRight(row: number, measurement: number, answer: number, answerLength: number): number;
  UTF8ToString(pointer: number): string;
}

export interface Readings {
  // The lab window's cells, [row][column]: row 0 numbers the measurements,
  // rows 1 to 3 hold the lengths, the diameters and the density, column 0
  // their titles.
  cells: string[][];
}

// What the reading window writes for one reading.
export interface ReadingTexts {
  drawn: boolean; // false beyond the largest instrument: nothing to read
  title: string;
  value: string;
  hint: string;
  shownName: string; // the drawing's accessible name with the value
  hiddenName: string; // and while the student reads it for the check
  right: string;
  wrong: string;
}

export class ReadingsEngine {
  private constructor(private readonly module: ReadingsModule) {}

  static async load(): Promise<ReadingsEngine> {
    const wasmBinary = await loadWasm();
    return new ReadingsEngine((await createReadingsModule({ wasmBinary })) as ReadingsModule);
  }

  // Every call is the first press of a fresh run, so a name always gives
  // the readings the instructor's tool prints for it.
  readingsOf(name: string, decimalSeparator: string): Readings {
    const separator = new TextEncoder().encode(decimalSeparator);
    const text = this.withUtf16(name, (pointer, length) =>
      this.withBytes(separator, (separatorPointer) =>
        this.module.UTF8ToString(
          this.module._NameReadingsTable(pointer, length, separatorPointer, separator.length),
        ),
      ),
    );
    const rows = text.split("\n");
    rows.pop(); // after the last row's line feed
    return { cells: rows.map((row) => row.split("\t")) };
  }

  // The reading window's texts, drawing and check for a length (row 1) or
  // a diameter (row 2) of the last name's readings.
  readingTexts(row: number, measurement: number): ReadingTexts {
    const [drawn, title, value, hint, shownName, hiddenName, right, wrong] = this.module
      .UTF8ToString(this.module._ReadingWindowTexts(row, measurement))
      .split("\n");
    return { drawn: drawn === "1", title, value, hint, shownName, hiddenName, right, wrong };
  }

  // What a length's or a diameter's cell says of itself: how it opens.
  readingCellHelp(): string {
    return this.module.UTF8ToString(this.module._ReadingCellHelp());
  }

  readingSvg(row: number, measurement: number, width: number, height: number, hintShown: boolean): string {
    return this.module.UTF8ToString(this.module._ReadingDrawingSvg(row, measurement, width, height, hintShown ? 1 : 0));
  }

  // Pixels per millimetre of the scale in that drawing's enlarged view.
  closeUpScale(row: number, measurement: number, width: number, height: number): number {
    return this.module._ReadingCloseUpScale(row, measurement, width, height);
  }

  // How many times a view of that size the drawing is made so that its
  // enlarged scale can be read: 1 where it can already.
  readableZoom(row: number, measurement: number, width: number, height: number): number {
    return this.module._ReadingReadableZoom(row, measurement, width, height);
  }

  // Where across that drawing the reading is read, in pixels.
  closeUpFocus(row: number, measurement: number, width: number, height: number): number {
    return this.module._ReadingCloseUpFocus(row, measurement, width, height);
  }

  answerIsRight(row: number, measurement: number, answer: string): boolean {
    const bytes = new TextEncoder().encode(answer);
    return this.withBytes(bytes, (pointer) => this.module._AnswerIsRight(row, measurement, pointer, bytes.length) !== 0);
  }

  // What a one-line box keeps of a text put into it.
  firstLine(text: string): string {
    const length = this.withUtf16(text, (pointer, units) => this.module._FirstLineLength(pointer, units));
    return text.slice(0, length);
  }

  private withUtf16<T>(text: string, use: (pointer: number, length: number) => T): T {
    const pointer = this.module._malloc(Math.max(text.length * 2, 2));
    try {
      const units = new Uint16Array(this.module.HEAPU16.buffer, pointer, text.length);
      for (let i = 0; i < text.length; i++) units[i] = text.charCodeAt(i);
      return use(pointer, text.length);
    } finally {
      this.module._free(pointer);
    }
  }

  private withBytes<T>(bytes: Uint8Array, use: (pointer: number) => T): T {
    const pointer = this.module._malloc(Math.max(bytes.length, 1));
    try {
      this.module.HEAPU8.set(bytes, pointer);
      return use(pointer);
    } finally {
      this.module._free(pointer);
    }
  }
}
