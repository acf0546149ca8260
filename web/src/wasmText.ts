// Texts in and out of an emscripten module of the page: UTF-16 code units
// (pointer and length) in, the way the desktop's name box hands them over,
// since the toolchain's own string conversion would mangle a lone surrogate
// and drop what follows a NUL; NUL-terminated UTF-8 out. Both modules of the
// page, the readings and the lesson, take a name's readings this way.

export interface ModuleMemory {
  HEAPU8: Uint8Array;
  HEAPU16: Uint16Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  UTF8ToString(pointer: number): string;
}

// What both modules export of the readings (web/wasm/ReadingsExports.cpp).
export interface ReadingsExports extends ModuleMemory {
  _NameReadingsTable(name: number, nameLength: number, separator: number, separatorLength: number): number;
  _FirstLineLength(text: number, length: number): number;
}

export interface Readings {
  // The lab window's cells, [row][column]: row 0 numbers the measurements,
  // rows 1 to 3 hold the lengths, the diameters and the density, column 0
  // their titles.
  cells: string[][];
}

export function withUtf16<T>(module: ModuleMemory, text: string, use: (pointer: number, length: number) => T): T {
  const pointer = module._malloc(Math.max(text.length * 2, 2));
  try {
    const units = new Uint16Array(module.HEAPU16.buffer, pointer, text.length);
    for (let i = 0; i < text.length; i++) units[i] = text.charCodeAt(i);
    return use(pointer, text.length);
  } finally {
    module._free(pointer);
  }
}

export function withBytes<T>(module: ModuleMemory, bytes: Uint8Array, use: (pointer: number) => T): T {
  const pointer = module._malloc(Math.max(bytes.length, 1));
  try {
    module.HEAPU8.set(bytes, pointer);
    return use(pointer);
  } finally {
    module._free(pointer);
  }
}

// Every call is the first press of a fresh run, so a name always gives the
// readings the instructor's tool prints for it; the module keeps them as
// its current readings.
export function readingsOfName(module: ReadingsExports, name: string, decimalSeparator: string): Readings {
  const separator = new TextEncoder().encode(decimalSeparator);
  const text = withUtf16(module, name, (pointer, length) =>
    withBytes(module, separator, (separatorPointer) =>
      module.UTF8ToString(module._NameReadingsTable(pointer, length, separatorPointer, separator.length)),
    ),
  );
  const rows = text.split("\n");
  rows.pop(); // after the last row's line feed
  return { cells: rows.map((row) => row.split("\t")) };
}

// What a one-line box keeps of a text put into it.
export function firstLineOf(module: ReadingsExports, text: string): string {
  const length = withUtf16(module, text, (pointer, units) => module._FirstLineLength(pointer, units));
  return text.slice(0, length);
}
