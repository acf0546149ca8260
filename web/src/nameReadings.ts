// The page's first module: a name's readings and where a pasted name's
// first line ends, by the names library and the readings core that the
// desktop program and the instructor's tool share. It is small, so that the
// grid is filled before the lesson's module (readings.ts) has come.

import createReadingsModule from "readings-wasm";
import loadWasm from "readings-wasm-binary";
import { firstLineOf, type Readings, type ReadingsExports, readingsOfName } from "./wasmText";

interface ReadingsModule extends ReadingsExports {
  _ReadingCellHelp(): number;
}

export class NameReadings {
  private constructor(private readonly module: ReadingsModule) {}

  static async load(): Promise<NameReadings> {
    const wasmBinary = await loadWasm();
    return new NameReadings((await createReadingsModule({ wasmBinary })) as ReadingsModule);
  }

  readingsOf(name: string, decimalSeparator: string): Readings {
    return readingsOfName(this.module, name, decimalSeparator);
  }

  // What a length's or a diameter's cell says of itself: how it opens.
  readingCellHelp(): string {
    return this.module.UTF8ToString(this.module._ReadingCellHelp());
  }

  firstLine(text: string): string {
    return firstLineOf(this.module, text);
  }
}
