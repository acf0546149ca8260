// The emscripten module and its wasm, which the build bundles in.
declare module "readings-wasm" {
  const createReadingsModule: (options: { wasmBinary: Uint8Array }) => Promise<unknown>;
  export default createReadingsModule;
}
declare module "readings-wasm-binary" {
  const loadWasm: () => Promise<Uint8Array>;
  export default loadWasm;
}
