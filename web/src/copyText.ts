// Copies a text in a click's handler. The clipboard API exists only on a
// secure page (https, localhost); over plain http the copy command copies
// it instead, and where even that is refused the text is left selected in
// a box for the student to copy.

export type CopyOutcome = "copied" | "selected" | "failed";

export async function copyText(text: string, fallbackBox: HTMLTextAreaElement): Promise<CopyOutcome> {
  fallbackBox.hidden = true;
  if (navigator.clipboard) {
    try {
      await navigator.clipboard.writeText(text);
      return "copied";
    } catch {
      return "failed";
    }
  }
  const putText = (event: ClipboardEvent) => {
    event.clipboardData?.setData("text/plain", text);
    event.preventDefault();
  };
  document.addEventListener("copy", putText, { capture: true });
  let copied = false;
  try {
    copied = document.execCommand("copy");
  } catch {
    copied = false;
  } finally {
    document.removeEventListener("copy", putText, { capture: true });
  }
  if (copied) return "copied";
  fallbackBox.value = text;
  fallbackBox.hidden = false;
  fallbackBox.focus();
  fallbackBox.select();
  return "selected";
}
