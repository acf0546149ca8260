// The emscripten module and its wasm, which the build bundles in.
declare module "readings-wasm" {
  const createReadingsModule: (options: { wasmBinary: Uint8Array }) => Promise<unknown>;
  export default createReadingsModule;
}
declare module "readings-wasm-binary" {
  const base64: string;
  export default base64;
}
