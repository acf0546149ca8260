// A name is one line. Of a text pasted or dropped into the name box only the
// first line goes in, at the cursor, the rule the desktop's name box and the
// instructor's tool follow (CR, LF, U+2028 and U+2029 end a line).

export function keepFirstLines(box: HTMLInputElement, firstLine: (text: string) => string): void {
  box.addEventListener("beforeinput", (event) => {
    const text = event.dataTransfer?.getData("text/plain") ?? event.data;
    if (text == null || !event.cancelable) return;
    const kept = firstLine(text);
    if (kept.length === text.length) return;
    event.preventDefault();
    const start = box.selectionStart ?? box.value.length;
    const end = box.selectionEnd ?? start;
    box.setRangeText(kept, start, end, "end");
    box.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
