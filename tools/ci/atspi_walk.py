#!/usr/bin/python3
"""Starts pagelorn on one topic and walks its accessibility tree over AT-SPI, as a screen reader
would, checking what a blind reader needs: every node of a role that a reader lands on has a
name (hidden ones too, as they show with a change of the window), no node has the role "unknown", the window's title names the topic, the topic pane offers its
text, and with caret browsing (F7) a caret that the arrow keys move and links that are links
with names. Prints the tree (role and name of each node) and every failed check with the paths
of the nodes it concerns; exits 1 when a check failed, 2 when the walk itself could not run.

Run by tools/ci/atspi.sh inside a private session bus on a virtual display of its own:
    atspi_walk.py VIEWER HELPFILE TOPIC TOPIC_RTF
"""

import re
import signal
import subprocess
import sys
import time

import pyatspi

# Roles a reader lands on (by Tab, the arrow keys or a screen reader's review) and hears
# announced by name: without one they are read as a bare "button", "list" or "link".
ROLES_NEEDING_NAMES = {
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_DIALOG,
    pyatspi.ROLE_DOCUMENT_FRAME,
    pyatspi.ROLE_DOCUMENT_TEXT,
    pyatspi.ROLE_DOCUMENT_WEB,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_FRAME,
    pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_WINDOW,
}

# Where a tree may go wrong (a cycle, a huge table) the walk stops instead of running away.
MAX_NODES = 5000
MAX_DEPTH = 40
START_SECONDS = 20
SETTLE_SECONDS = 5


class Failures:
    def __init__(self):
        self.m_lines = []
        self.m_skipped = set()

    def add(self, check, detail):
        if (check, detail) not in self.m_lines:
            self.m_lines.append((check, detail))

    def skip(self, check):
        self.m_skipped.add(check)

    def report(self, checks):
        for check, detail in self.m_lines:
            print(f"FAIL {check}: {detail}")
        print("== checks: " + ", ".join(f"{check} {self.outcome(check)}" for check in checks))
        return len(self.m_lines)

    def outcome(self, check):
        if any(failed == check for failed, _ in self.m_lines):
            return "FAILED"
        return "not run" if check in self.m_skipped else "passed"


class Node:
    """One accessible with its path from the application, read once."""

    def __init__(self, accessible, path):
        self.accessible = accessible
        self.path = path
        self.role = safe(lambda: accessible.getRole(), pyatspi.ROLE_INVALID)
        self.roleName = safe(lambda: accessible.getRoleName(), "?")
        self.name = safe(lambda: accessible.name, "") or ""
        states = safe(lambda: accessible.getState(), None)
        self.showing = bool(states and states.contains(pyatspi.STATE_SHOWING))
        self.visible = bool(states and states.contains(pyatspi.STATE_VISIBLE))
        self.focused = bool(states and states.contains(pyatspi.STATE_FOCUSED))
        self.interfaces = safe(lambda: set(pyatspi.listInterfaces(accessible)), set())

    def label(self):
        return f"{self.roleName} {self.name!r}"


def safe(read, fallback):
    try:
        return read()
    except Exception:  # a node that died or does not answer reads as missing
        return fallback


def walk(application):
    """Every node below the application, depth first, each with its path of 'role[index] name'."""
    nodes = []
    stack = [(application, f"{application.name}", 0)]
    seen = set()
    while stack and len(nodes) < MAX_NODES:
        accessible, path, depth = stack.pop()
        # One application's nodes: its object path names each.
        key = safe(lambda: accessible.path, None) or id(accessible)
        if key in seen:
            continue
        seen.add(key)
        node = Node(accessible, path)
        nodes.append(node)
        if depth >= MAX_DEPTH:
            continue
        count = safe(lambda: accessible.childCount, 0)
        children = []
        for index in range(min(count, MAX_NODES)):
            child = safe(lambda: accessible.getChildAtIndex(index), None)
            if child is None:
                continue
            role = safe(lambda: child.getRoleName(), "?")
            name = safe(lambda: child.name, "") or ""
            children.append((child, f"{path} / {role}[{index}] {name!r}", depth + 1))
        stack.extend(reversed(children))
    return nodes


# Rows of a long list show their shape in a few; the rest only make the report long.
ROWS_SHOWN = 5
ROW_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM}


def print_tree(nodes, title="AT-SPI tree", known=()):
    print(f"== {title} (role 'name'; * shown, f focused)")
    rows = {}
    for node in nodes:
        if node.path in known:
            continue
        if node.role in ROW_ROLES:
            parent = node.path.rsplit(" / ", 1)[0]
            rows[parent] = rows.get(parent, 0) + 1
            if rows[parent] > ROWS_SHOWN:
                if rows[parent] == ROWS_SHOWN + 1:
                    print(f"   {'  ' * node.path.count(' / ')}(more rows)")
                continue
        depth = node.path.count(" / ")
        marks = ("*" if node.showing else " ") + ("f" if node.focused else " ")
        print(f"{marks} {'  ' * depth}{node.label()}")


def find_application(process):
    pid = process.pid
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline and process.poll() is None:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(safe(lambda: desktop.childCount, 0)):
            application = safe(lambda: desktop.getChildAtIndex(index), None)
            if application is None:
                continue
            if safe(lambda: application.get_process_id(), -1) == pid:
                if safe(lambda: application.childCount, 0) > 0:
                    return application
        time.sleep(0.2)
    return None


def topic_sentence(rtf_path):
    """The longest sentence of the topic's source, as plain text, to look for in the pane."""
    text = rtf_text(open(rtf_path, "rb").read().decode("cp1252"))
    sentences = [sentence for paragraph in text.split("\n")
                 for sentence in re.split(r"(?<=[.!?])\s+", normalized(paragraph))]
    return max(sentences, key=len)


def topic_title(rtf_path):
    """The topic's first line: its title, as the help's topics begin."""
    text = rtf_text(open(rtf_path, "rb").read().decode("cp1252"))
    return next((normalized(line) for line in text.split("\n") if normalized(line)), "")


def rtf_text(rtf):
    """The visible text of simple RTF: groups starting with \\* and field instructions dropped,
    \\'hh as Windows-1252, \\par as a line break, other control words left out."""
    out = []
    skip_stack = [False]
    token = re.compile(r"\\'([0-9a-fA-F]{2})|\\([a-z]+)(-?\d+)? ?|\\(.)|([{}])|([^\\{}\r\n]+)|[\r\n]")
    for match in token.finditer(rtf):
        hexa, word, _, symbol, brace, plain = match.groups()
        skipping = skip_stack[-1]
        if brace == "{":
            skip_stack.append(skipping)
        elif brace == "}":
            if len(skip_stack) > 1:
                skip_stack.pop()
        elif symbol == "*" or word in ("fldinst", "fonttbl", "colortbl", "stylesheet", "info"):
            skip_stack[-1] = True
        elif skipping:
            continue
        elif hexa:
            out.append(bytes([int(hexa, 16)]).decode("cp1252", errors="replace"))
        elif word in ("par", "line"):
            out.append("\n")
        elif word == "tab":
            out.append("\t")
        elif symbol and symbol in "\\{}":
            out.append(symbol)
        elif plain:
            out.append(plain)
    return "".join(out)


def normalized(text):
    """Text without what a reader does not see: soft hyphens, zero-width spaces, object marks."""
    for invisible in ("\u00ad", "\u200b"):
        text = text.replace(invisible, "")
    return " ".join(text.replace("\ufffc", " ").split())


class Walk:
    def __init__(self, viewer, help_file, topic, topic_rtf):
        self.m_viewer = viewer
        self.m_helpFile = help_file
        self.m_topic = topic
        self.m_sentence = topic_sentence(topic_rtf)
        self.m_title = topic_title(topic_rtf)
        self.m_failures = Failures()
        self.m_process = None

    def run(self):
        self.m_process = subprocess.Popen([self.m_viewer, self.m_helpFile, self.m_topic])
        try:
            application = find_application(self.m_process)
            if application is None:
                ended = self.m_process.poll()
                print(f"pagelorn ended with exit code {ended} before it appeared on the"
                      f" accessibility bus" if ended is not None else
                      f"pagelorn (pid {self.m_process.pid}) did not appear on the accessibility"
                      f" bus within {START_SECONDS} s", file=sys.stderr)
                return 2
            nodes = self.settled_tree(application)
            print_tree(nodes)
            self.check_names(nodes)
            self.check_roles(nodes)
            self.check_title(nodes)
            pane = self.check_topic_text(nodes)
            if pane is not None:
                self.check_caret_browsing(application, pane, nodes)
            else:
                for check in ("focus", "caret", "links", "headings"):
                    self.m_failures.skip(check)
            self.check_side_tabs(application, nodes)
            failed = self.m_failures.report(
                ["name", "role", "title", "topic text", "focus", "caret", "links", "headings", "tabs"])
            print(f"== {failed} check(s) failed" if failed else "== every check passed")
            return 1 if failed else 0
        finally:
            self.m_process.terminate()
            try:
                self.m_process.wait(5)
            except subprocess.TimeoutExpired:
                self.m_process.kill()

    def settled_tree(self, application):
        """The tree once the topic is shown: the walk is repeated until the topic pane holds
        text (the viewer loads its topic after the window appears)."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while True:
            nodes = walk(application)
            if self.topic_pane(nodes) is not None or time.monotonic() > deadline:
                return nodes
            time.sleep(0.2)

    def topic_pane(self, nodes):
        """The shown node whose text holds the topic's sentence (the pane the reader reads)."""
        for node in nodes:
            if node.showing and "Text" in node.interfaces:
                text = safe(lambda: node.accessible.queryText(), None)
                if text is None:
                    continue
                content = safe(lambda: text.getText(0, -1), "")
                if self.m_sentence in normalized(content):
                    return node
        return None

    def check_names(self, nodes):
        """Hidden nodes count too: Qt keeps a hidden control in the tree, and it is one change
        of the window away from the reader (the tool bar's overflow button shows as soon as
        the window is narrower than the tool bar)."""
        for node in nodes:
            if node.role in ROLES_NEEDING_NAMES and not node.name.strip():
                shown = "shown" if node.showing or node.visible else "hidden"
                self.m_failures.add("name", f"{node.roleName} ({shown}) without a name at"
                                            f" {node.path}")

    def check_roles(self, nodes):
        for node in nodes:
            if node.role == pyatspi.ROLE_UNKNOWN:
                self.m_failures.add("role", f"role 'unknown' at {node.path}")

    def check_title(self, nodes):
        windows = [n for n in nodes if n.role in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)
                   and n.path.count(" / ") == 1]
        if not windows:
            self.m_failures.add("title", "the application has no window (frame)")
            return
        window = windows[0]
        if self.m_topic not in window.name:
            self.m_failures.add("title", f"window title {window.name!r} does not name the topic"
                                         f" {self.m_topic!r}")

    def check_topic_text(self, nodes):
        pane = self.topic_pane(nodes)
        if pane is None:
            texts = [n.path for n in nodes if "Text" in n.interfaces and n.showing]
            self.m_failures.add("topic text", f"no shown node with the Text interface holds"
                                              f" {self.m_sentence!r}; nodes with text: {texts}")
        else:
            print(f"== topic pane: {pane.path}, interfaces {', '.join(sorted(pane.interfaces))}")
        return pane

    def check_caret_browsing(self, application, pane, nodes):
        self.focus(pane)
        press_key("F7")
        # Caret browsing may give the pane another accessible (or another widget): found anew.
        time.sleep(0.5)
        browsing = walk(application)
        print_tree(browsing, "new nodes with caret browsing on (F7)", {n.path for n in nodes})
        self.check_names(browsing)
        self.check_roles(browsing)
        pane = self.topic_pane(browsing) or pane
        text = pane.accessible.queryText()
        before = safe(lambda: text.caretOffset, -1)
        if before < 0:
            self.m_failures.add("caret", f"no caret after F7 (caretOffset {before}) at {pane.path}")
        press_key("Down")
        after = self.changed(lambda: safe(lambda: text.caretOffset, -1), before)
        print(f"== caret after F7: offset {before}; after Down: {after}")
        if before >= 0 and after == before:
            self.m_failures.add("caret", f"Down did not move the caret (offset {before})"
                                         f" at {pane.path}")
        self.check_links(pane)
        self.check_headings(pane)

    def check_side_tabs(self, application, nodes):
        """The side pane's other tabs, whose lists and fields are in the tree only while their
        tab is chosen: each chosen by its access key, and its new nodes checked alike."""
        known = {node.path for node in nodes}
        for key, tab in (("alt+d", "Index"), ("alt+s", "Suchen")):
            press_key(key)
            if not self.tab_chosen(nodes, tab):
                self.m_failures.add("tabs", f"{key} did not choose the tab {tab!r}")
                continue
            shown = walk(application)
            print_tree(shown, f"new nodes with the tab {tab!r} chosen ({key})", known)
            known |= {node.path for node in shown}
            self.check_names(shown)
            self.check_roles(shown)

    def tab_chosen(self, nodes, tab):
        """Whether the tab is the chosen one: its tab selected, or (as Qt 6.4 tells it) the tab
        list named after it."""
        tabs = [n.accessible for n in nodes
                if n.role in (pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PAGE_TAB)]
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            for accessible in tabs:
                role = safe(lambda: accessible.getRole(), None)
                if safe(lambda: accessible.name, "") != tab:
                    continue
                if role == pyatspi.ROLE_PAGE_TAB_LIST:
                    return True
                states = safe(lambda: accessible.getState(), None)
                if states and states.contains(pyatspi.STATE_SELECTED):
                    return True
            time.sleep(0.1)
        return False

    def focus(self, pane):
        """The X input focus on the viewer's window (there is no window manager to give it)
        and the keyboard focus on the topic pane."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.m_process.pid)],
                               timeout=10, check=False, capture_output=True, text=True)
        for window in found.stdout.split():
            subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=10, check=False)
        if "Component" in pane.interfaces:
            safe(lambda: pane.accessible.queryComponent().grabFocus(), False)
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            states = safe(lambda: pane.accessible.getState(), None)
            if states and states.contains(pyatspi.STATE_FOCUSED):
                return
            time.sleep(0.1)
        self.m_failures.add("focus", f"the topic pane did not take the keyboard focus at {pane.path}")

    def changed(self, read, old):
        deadline = time.monotonic() + 2
        value = read()
        while value == old and time.monotonic() < deadline:
            time.sleep(0.1)
            value = read()
        return value

    def check_links(self, pane):
        """Links as a screen reader finds them: the pane's Hypertext interface, or children of
        role link; each with a name (its own, or the text it stands on)."""
        links = []
        nodes = walk(pane.accessible)
        for node in nodes[1:]:
            if node.role == pyatspi.ROLE_LINK:
                links.append((node.name, node.path.replace(nodes[0].path, pane.path, 1)))
        hypertext = safe(lambda: pane.accessible.queryHypertext(), None)
        if hypertext is not None:
            text = pane.accessible.queryText()
            for index in range(safe(lambda: hypertext.getNLinks(), 0)):
                link = safe(lambda: hypertext.getLink(index), None)
                if link is None:
                    continue
                anchor = safe(lambda: link.getObject(0), None)
                name = safe(lambda: anchor.name, "") if anchor is not None else ""
                if not name:
                    name = safe(lambda: text.getText(link.startIndex, link.endIndex), "")
                links.append((name, f"{pane.path} / link {index}"))
        if not links:
            self.m_failures.add("links", f"the topic's links are not exposed (no Hypertext links,"
                                         f" no children of role link) at {pane.path}")
        for name, path in links:
            if not normalized(name):
                self.m_failures.add("links", f"link without a name at {path}")
        print(f"== {len(links)} link(s) in the topic pane: "
              + ", ".join(repr(normalized(name)) for name, _ in links))


    def check_headings(self, pane):
        """Headings as a screen reader jumps between them: children of role heading, each
        named by its text; the topic's title among them."""
        nodes = walk(pane.accessible)
        headings = [normalized(node.name) for node in nodes[1:]
                    if node.role == pyatspi.ROLE_HEADING]
        if not headings:
            self.m_failures.add("headings", f"the topic's headings are not exposed (no children"
                                            f" of role heading) at {pane.path}")
        if any(not name for name in headings):
            self.m_failures.add("headings", f"heading without a name at {pane.path}")
        if self.m_title not in headings:
            self.m_failures.add("headings", f"the topic's title {self.m_title!r} is no heading")
        print(f"== {len(headings)} heading(s) in the topic pane: "
              + ", ".join(repr(name) for name in headings))


def press_key(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], timeout=10, check=False)


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    return Walk(*sys.argv[1:]).run()


if __name__ == "__main__":
    sys.exit(main())
