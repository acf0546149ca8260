// The page's elements, found by selector; a missing one is a fault of the
// page's markup, reported by name.
export function element<T extends HTMLElement>(selector: string, root: ParentNode = document): T {
  const found = root.querySelector<T>(selector);
  if (!found) throw new Error(`The page has no ${selector}`);
  return found;
}
