// A space at either end of the name, or two in a row, changes its byte sum
// and so the readings: the instructor's key counts every space. The page
// keeps that rule and only points such spaces out, with one press to take
// them away.

const kSpaceWarnings: [RegExp, string][] = [
  [/^ /, "В начале имени пробел — показания будут другими"],
  [/ $/, "В конце имени пробел — показания будут другими"],
  [/ {2}/, "В имени два пробела подряд — показания будут другими"],
];

export function markStraySpaces(
  box: HTMLInputElement,
  mark: HTMLElement,
  text: HTMLElement,
  remove: HTMLButtonElement,
): void {
  const update = () => {
    const warnings = kSpaceWarnings.filter(([pattern]) => pattern.test(box.value)).map(([, warning]) => warning);
    text.textContent = warnings.join("\n");
    mark.hidden = warnings.length === 0;
  };
  box.addEventListener("input", update);
  remove.addEventListener("click", () => {
    box.value = box.value.replace(/ {2,}/g, " ").replace(/^ | $/g, "");
    update();
    box.focus();
  });
  update();
}
