// The page's first module: a name's readings and where a pasted name's
// first line ends, by the names library and the readings core that the
// desktop program and the instructor's tool share. It is small, so that the
// grid is filled before the lesson's module (readings.ts) has come.

import createReadingsModule from "readings-wasm";
import loadWasm from "readings-wasm-binary";
import { type ModuleMemory, withBytes, withUtf16 } from "./wasmText";

interface ReadingsModule extends ModuleMemory {
  _NameReadingsTable(name: number, nameLength: number, separator: number, separatorLength: number): number;
  _CurrentNameSum(): number;
  _FirstLineLength(text: number, length: number): number;
  _ReadingCellHelp(): number;
}

export interface Readings {
  // The lab window's cells, [row][column]: row 0 numbers the measurements,
  // rows 1 to 3 hold the lengths, the diameters and the density, column 0
  // their titles.
  cells: string[][];
  // The name's byte sum S, all the readings follow from: the lesson's
  // module takes the same readings from it.
  nameSum: number;
}

export class NameReadings {
  private constructor(private readonly module: ReadingsModule) {}

  static async load(): Promise<NameReadings> {
    const wasmBinary = await loadWasm();
    return new NameReadings((await createReadingsModule({ wasmBinary })) as ReadingsModule);
  }

  // Every call is the first press of a fresh run, so a name always gives
  // the readings the instructor's tool prints for it.
  readingsOf(name: string, decimalSeparator: string): Readings {
    const module = this.module;
    const separator = new TextEncoder().encode(decimalSeparator);
    const text = withUtf16(module, name, (pointer, length) =>
      withBytes(module, separator, (separatorPointer) =>
        module.UTF8ToString(module._NameReadingsTable(pointer, length, separatorPointer, separator.length)),
      ),
    );
    const rows = text.split("\n");
    rows.pop(); // after the last row's line feed
    return { cells: rows.map((row) => row.split("\t")), nameSum: module._CurrentNameSum() };
  }

  // What a length's or a diameter's cell says of itself: how it opens.
  readingCellHelp(): string {
    return this.module.UTF8ToString(this.module._ReadingCellHelp());
  }

  // What a one-line box keeps of a text put into it.
  firstLine(text: string): string {
    const length = withUtf16(this.module, text, (pointer, units) => this.module._FirstLineLength(pointer, units));
    return text.slice(0, length);
  }
}
