"""Checks the user's guide as a web page (docs/) against its Markdown.

  guide_html_test.py text CMARK_GFM GUIDE.md GUIDE.html
      The page's text, its tags taken off, is the Markdown's, word for word:
      cmark-gfm's own plain text of the Markdown, GitHub's tables read as
      their cells. A table the page shows as a paragraph of pipes, a
      character escaped twice, a picture without its alt text all differ.
  guide_html_test.py page GUIDE.md GUIDE.html
      The page stands alone, as it must in a Windows folder or on a web
      site: UTF-8, titled with the guide's first heading, no script, nothing
      loaded from elsewhere, every picture a relative path to a file beside
      the Markdown.
"""

import difflib
import os
import re
import subprocess
import sys
from html.parser import HTMLParser

# Elements whose start and end part words, as a browser lays them out.
BLOCKS = {
    "blockquote", "br", "dd", "div", "dl", "dt", "h1", "h2", "h3", "h4", "h5", "h6",
    "hr", "li", "ol", "p", "pre", "table", "tbody", "td", "tfoot", "th", "thead", "tr", "ul",
}
# Elements that load or run something when the page is opened.
FOREIGN = {"script", "link", "iframe", "object", "embed", "base", "frame"}
# A failure shows the first few differing stretches, each cut short; two
# stretches this few equal words apart are told as one.
SHOWN_AT_MOST = 5
QUOTED_AT_MOST = 30
JOINED_WITHIN = 12


def table_cells(line):
    """The cells of a table row as cmark-gfm's plain text writes it,
    "| a | b \\| c |", or None for a line that is no table row. The row under
    the header, of dashes and colons only, has no cells to read."""
    line = line.strip()
    if len(line) < 2 or not (line.startswith("|") and line.endswith("|")):
        return None
    cells = [cell.strip().replace("\\|", "|") for cell in re.split(r"(?<!\\)\|", line[1:-1])]
    if all(re.fullmatch(r":?-+:?", cell) for cell in cells):
        return []
    return cells


def markdown_words(cmark_gfm, markdown):
    plain = subprocess.run(
        [cmark_gfm, "--extension", "table", "--to", "plaintext", markdown],
        check=True, capture_output=True, encoding="utf-8").stdout
    words = []
    for line in plain.splitlines():
        cells = table_cells(line)
        words += line.split() if cells is None else " ".join(cells).split()
    return words


class PageText(HTMLParser):
    """The text of a page's body as a reader sees it: character references
    read, a picture as its alt text, a list item led by its bullet or its
    number, as the plain text of Markdown leads it."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.in_body = False
        self.parts = []
        # For each open list, the number of its next item; None for bullets.
        self.lists = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "body":
            self.in_body = True
        if not self.in_body:
            return
        if tag in BLOCKS:
            self.parts.append(" ")
        if tag == "ul":
            self.lists.append(None)
        elif tag == "ol":
            self.lists.append(int(attrs.get("start") or 1))
        elif tag == "li":
            self.parts.append(self.item_marker() + " ")
        elif tag == "img":
            self.parts.append(attrs.get("alt") or "")

    def item_marker(self):
        if not self.lists or self.lists[-1] is None:
            return "-"
        number = self.lists[-1]
        self.lists[-1] += 1
        return f"{number}."

    def handle_endtag(self, tag):
        if tag == "body":
            self.in_body = False
        if tag in ("ul", "ol") and self.lists:
            self.lists.pop()
        if tag in BLOCKS:
            self.parts.append(" ")

    def handle_data(self, data):
        if self.in_body:
            self.parts.append(data)


def read_page(path):
    with open(path, encoding="utf-8") as page:
        return page.read()


def page_words(html):
    text = PageText()
    text.feed(html)
    text.close()
    return "".join(text.parts).split()


def quoted(words):
    if len(words) > QUOTED_AT_MOST:
        words = words[:QUOTED_AT_MOST] + ["…"]
    return "\u201c" + " ".join(words) + "\u201d"


def differing_stretches(markdown, page):
    """The stretches, as (Markdown start, end, page start, end), where the
    page's words are not the Markdown's; stretches a few equal words apart
    are one, so that a table read as a paragraph is one stretch."""
    matcher = difflib.SequenceMatcher(None, markdown, page, autojunk=False)
    stretches = []
    for kind, md_start, md_end, page_start, page_end in matcher.get_opcodes():
        if kind == "equal":
            continue
        if stretches and md_start - stretches[-1][1] <= JOINED_WITHIN:
            stretches[-1][1], stretches[-1][3] = md_end, page_end
        else:
            stretches.append([md_start, md_end, page_start, page_end])
    return stretches


def differences(markdown, page):
    """Each stretch where the page's words are not the Markdown's, with the
    words before it to find it by."""
    found = []
    for md_start, md_end, page_start, page_end in differing_stretches(markdown, page):
        before = quoted(["…"] + markdown[max(0, md_start - 8):md_start])
        ours, theirs = page[page_start:page_end], markdown[md_start:md_end]
        if not theirs:
            found.append(f"after {before} the page adds {quoted(ours)}")
        elif not ours:
            found.append(f"after {before} the page leaves out {quoted(theirs)}")
        else:
            found.append(f"after {before} the page has {quoted(ours)}"
                         f" where the Markdown has {quoted(theirs)}")
    return found


def check_text(cmark_gfm, markdown, html_path):
    expected = markdown_words(cmark_gfm, markdown)
    found = differences(expected, page_words(read_page(html_path)))
    if not found:
        print(f"{html_path} says what {markdown} says: {len(expected)} words, the same")
        return []
    shown = found[:SHOWN_AT_MOST]
    if len(found) > SHOWN_AT_MOST:
        shown.append(f"and {len(found) - SHOWN_AT_MOST} more differences")
    return [f"the text of {html_path} is not that of {markdown}:"] + shown


class PageParts(HTMLParser):
    """What a page loads, its title, its first heading and its character set."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.charset = None
        self.foreign = []
        self.references = []
        self.texts = {"title": "", "h1": ""}
        self.open_text = None
        self.in_style = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta" and "charset" in attrs:
            self.charset = attrs["charset"]
        if tag in FOREIGN:
            self.foreign.append(f"<{tag}>")
        for name in ("src", "href", "srcset", "poster", "data"):
            if name in attrs:
                self.references.append((tag, attrs[name] or ""))
        if "style" in attrs:
            self.references += [(tag, url) for url in style_urls(attrs["style"])]
        if tag in self.texts and not self.texts[tag]:
            self.open_text = tag
        self.in_style = tag == "style"

    def handle_endtag(self, tag):
        if tag == self.open_text:
            self.open_text = None
        if tag == "style":
            self.in_style = False

    def handle_data(self, data):
        if self.open_text:
            self.texts[self.open_text] += data
        if self.in_style:
            self.references += [("style", url) for url in style_urls(data)]


def style_urls(style):
    return (re.findall(r"url\(\s*['\"]?([^'\")]*)", style)
            + re.findall(r"@import\s+['\"]([^'\"]*)", style))


def reference_fault(tag, reference, folder):
    """What is wrong with a reference of the page to another file, or None.
    A link to a web page (<a>) is followed only on a click; anything the page
    loads itself, a picture above all, is a relative path to a file in the
    guide's folder."""
    if tag == "a" and (reference.startswith("#") or re.match(r"https?://", reference)):
        return None
    if re.match(r"[A-Za-z][A-Za-z0-9+.-]*:", reference) or reference.startswith(("/", "\\")):
        return f"<{tag}> loads {reference}, which is not a path relative to the page"
    path = reference.split("#")[0]
    if ".." in path.split("/") or "\\" in path:
        return f"<{tag}> loads {reference}, which is not a path below the page's folder"
    if not os.path.isfile(os.path.join(folder, path)):
        return f"<{tag}> loads {reference}, and there is no {os.path.join(folder, path)}"
    return None


def check_page(markdown, html_path):
    html = read_page(html_path)
    parts = PageParts()
    parts.feed(html)
    parts.close()
    faults = []
    if not html.lower().startswith("<!doctype html>"):
        faults.append("it does not start with <!DOCTYPE html>")
    if (parts.charset or "").lower() != "utf-8":
        faults.append(f"its <meta charset> is {parts.charset!r}, not utf-8")
    title, heading = (" ".join(parts.texts[tag].split()) for tag in ("title", "h1"))
    if not title or title != heading:
        faults.append(f"its title is {title!r}, not its first heading, {heading!r}")
    faults += [f"it holds {element}, which loads or runs something" for element in parts.foreign]
    folder = os.path.dirname(os.path.abspath(markdown))
    faults += filter(None, (reference_fault(tag, reference, folder)
                            for tag, reference in parts.references))
    if not faults:
        pictures = sum(tag == "img" for tag, _ in parts.references)
        print(f"{html_path} stands alone: titled {title!r}, UTF-8, {pictures} pictures beside it")
        return []
    return [f"{html_path} does not stand alone:"] + faults


def main(argv):
    if len(argv) == 5 and argv[1] == "text":
        faults = check_text(*argv[2:])
    elif len(argv) == 4 and argv[1] == "page":
        faults = check_page(*argv[2:])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
