// The decimal separator of the browser's language, as the desktop program
// takes its locale's: ',' for Russian, '.' for English. Only its first
// character counts, as on the desktop.
export function decimalSeparatorOf(language: string): string {
  let parts: Intl.NumberFormatPart[];
  try {
    parts = new Intl.NumberFormat(language).formatToParts(1.5);
  } catch {
    return ".";
  }
  const decimal = parts.find((part) => part.type === "decimal")?.value ?? ".";
  return String.fromCodePoint(decimal.codePointAt(0) ?? 0x2e);
}
