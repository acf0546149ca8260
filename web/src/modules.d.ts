// The emscripten modules and their wasm, which the build bundles in: the
// readings first, the lesson after them.
declare module "readings-wasm" {
  const createReadingsModule: (options: { wasmBinary: Uint8Array }) => Promise<unknown>;
  export default createReadingsModule;
}
declare module "readings-wasm-binary" {
  const loadWasm: () => Promise<Uint8Array>;
  export default loadWasm;
}
declare module "lesson-wasm" {
  const createLessonModule: (options: { wasmBinary: Uint8Array }) => Promise<unknown>;
  export default createLessonModule;
}
declare module "lesson-wasm-binary" {
  const loadWasm: () => Promise<Uint8Array>;
  export default loadWasm;
}
