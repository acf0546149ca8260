// Texts in and out of an emscripten module of the page: UTF-16 code units
// (pointer and length) in, the way the desktop's name box hands them over,
// since the toolchain's own string conversion would mangle a lone surrogate
// and drop what follows a NUL; bytes (pointer and length) in; NUL-terminated
// UTF-8 out. Both modules of the page, the readings and the lesson, take
// their texts this way.

export interface ModuleMemory {
  HEAPU8: Uint8Array;
  HEAPU16: Uint16Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  UTF8ToString(pointer: number): string;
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
