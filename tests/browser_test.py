# The page in headless Chromium, one case a run: opened from its file, typed
# at with real keys, and its transcript held to what a terminal shows of the
# program named after --, which runs on the same input through pipes.
#   browser_test.py --list
#   browser_test.py PAGE CASE -- PROGRAM [ARG...]
import json
import os
import pathlib
import subprocess
import sys
import time

BACKSPACE = "\ue003"  # selenium's Keys.BACKSPACE, which send_keys types
CTRL_D, AGAIN = object(), object()
PASTE, COMPOSE = "paste", "compose"
long_paste = "".join(chr(33 + i % 93) for i in range(10000))

# Each step: text typed ("\n" is Enter, "\t" Tab), Ctrl-D, a paste or a
# composed text, or the page's Start again, pressed from the keyboard.
CASES = {
    "letters_and_digits": ["A\n", "z\n", "0\n", "9\n", "~\n"],
    "a_space_and_a_tab": [" \n", "\t\n", " \tb\t\n", "~\n"],
    "several_characters_on_one_line": ["abc\n", "~\n"],
    "an_empty_line": ["\n", "a\n", "\n", "\n", "~\n"],
    "letters_beyond_ascii": ["é\n", "ßü€\n", "~\n"],
    "composed_and_pasted_letters_beyond_ascii": [(COMPOSE, "日本"), "\n", (PASTE, "😀é\nx"), "\n", "~\n"],
    "backspace_edits_the_line": [BACKSPACE + "ab" + BACKSPACE + "c\n", "xé" + BACKSPACE * 2 + "y\n", "~\n"],
    "ctrl_d_on_an_empty_line_ends_the_input": ["a\n", CTRL_D],
    "ctrl_d_sends_the_line_without_its_end": ["ab", CTRL_D, "c\n", "~\n"],
    "a_tilde_with_text_after_it": ["ab~cd\n"],
    "a_paste_of_10000_characters": [(PASTE, long_paste), "\n", "~\n"],
    "a_line_typed_after_the_end": ["~\n", "abc\n", CTRL_D],
    "a_second_run": ["a\n", "~\n", AGAIN, "b\n", "~\n"],
}
NETWORK_CASE = "asks_for_no_address_but_its_own_file"


def run(program, sent):
    return subprocess.run(program, input=sent, stdout=subprocess.PIPE, timeout=30, check=True).stdout


def common_start(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return a[:n]


# What the program writes, given what was sent, before it reads further:
# what its output shares with its output on one more character; all of it
# where that one more changes nothing, as the program has ended.
def written_before_waiting(program, sent):
    output, more = run(program, sent), run(program, sent + b"x")
    return (output, True) if output == more else (common_start(output, more), False)


class Terminal:
    """What a terminal in canonical mode sends and shows of the program: each
    line echoed as it is sent, where the program waits for it."""

    def __init__(self, program):
        self.program, self.sent, self.line = program, b"", ""
        self.output, self.ended = written_before_waiting(program, b"")
        self.screen = self.output

    def send(self, text, end_of_input=False):
        if self.ended:
            return
        self.screen += text.encode()
        self.sent += text.encode()
        if end_of_input:
            output, self.ended = run(self.program, self.sent), True
        else:
            output, self.ended = written_before_waiting(self.program, self.sent)
        self.screen += output[len(self.output) :]
        self.output = output

    def type(self, keys):
        for key in keys:
            if key == "\n":
                self.send(self.line + "\n")
                self.line = ""
            elif key == BACKSPACE:
                self.line = self.line[:-1]
            else:
                self.line += key

    def ctrl_d(self):
        line, self.line = self.line, ""
        self.send(line, end_of_input=line == "")

    def shown(self):
        return self.screen.decode(errors="replace")


def check_case(driver, page, name, program):
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait

    driver.get(pathlib.Path(page).absolute().as_uri())
    transcript = lambda: driver.execute_script("return document.getElementById('log').innerText")
    focused = lambda: driver.execute_script("return document.activeElement.id")
    terminal = Terminal(program)

    def shows(expected, after):
        try:
            WebDriverWait(driver, 30, poll_frequency=0.02).until(lambda _: transcript() == expected)
        except TimeoutException:
            sys.exit(f"after {after!r}, the page shows\n{transcript()!r}\nwhere a terminal shows\n{expected!r}")

    shows(terminal.shown(), "the page's load")
    assert focused() == "line", f"the focus is on {focused()!r}, not the line, at the page's load"
    for step in CASES[name]:
        if step is CTRL_D:
            ActionChains(driver).key_down(Keys.CONTROL).send_keys("d").key_up(Keys.CONTROL).perform()
            terminal.ctrl_d()
        elif step is AGAIN:
            assert driver.execute_script("return document.getElementById('status').textContent").startswith(
                "The program ended"
            ), "the page does not say that the program ended"
            driver.switch_to.active_element.send_keys(Keys.TAB)
            driver.switch_to.active_element.send_keys(Keys.ENTER)
            terminal = Terminal(program)
            assert focused() == "line", "the focus is not on the line once the program starts again"
        elif isinstance(step, tuple) and step[0] == PASTE:
            permissions = ["clipboardReadWrite", "clipboardSanitizedWrite"]
            driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": permissions})
            failure = driver.execute_async_script(
                "const done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(() => done(null), e => done(String(e)))",
                step[1],
            )
            assert failure is None, f"the clipboard takes nothing: {failure}"
            ActionChains(driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
            terminal.type(step[1])
        elif isinstance(step, tuple) and step[0] == COMPOSE:
            driver.execute_cdp_cmd("Input.imeSetComposition", {"text": step[1], "selectionStart": 0, "selectionEnd": 0})
            driver.execute_cdp_cmd("Input.insertText", {"text": step[1]})
            terminal.type(step[1])
        else:
            driver.switch_to.active_element.send_keys(step)
            terminal.type(step)
        shows(terminal.shown(), step)
    # Nothing comes late, nor from what was typed after the end.
    time.sleep(0.3)
    shows(terminal.shown(), "a pause")
    if terminal.ended:
        assert driver.execute_script("return document.getElementById('line').value") == "", "the ended line took keys"


def check_network(driver, page):
    url = pathlib.Path(page).absolute().as_uri()
    driver.get(url)
    driver.switch_to.active_element.send_keys("a\n")
    asked = set()
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent" and message["params"].get("documentURL") == url:
            asked.add(message["params"]["request"]["url"])
    # The wasm comes out of a data: URL, which holds what it names.
    others = {address for address in asked if address != url and not address.startswith("data:")}
    assert url in asked and not others, f"the page asks for {sorted(asked)}"


def main():
    if sys.argv[1:] == ["--list"]:
        print(";".join([*CASES, NETWORK_CASE]))
        return
    page, name, dashes, *program = sys.argv[1:]
    if dashes != "--" or not program:
        sys.exit("usage: browser_test.py PAGE CASE -- PROGRAM [ARG...]")
    sys.dont_write_bytecode = True  # nothing written beside the sources
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from browser import Browser

    with Browser() as driver:
        if name == NETWORK_CASE:
            check_network(driver, page)
        else:
            check_case(driver, page, name, program)
    print(f"passed: {name}")


if __name__ == "__main__":
    main()
