# Debian's headless Chromium under its chromedriver, with a profile of its
# own and nothing of its own on the network, for the page's test and bench.
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common import utils


# chromedriver at 127.0.0.1, where selenium would ask for localhost.
class LoopbackService(Service):
    @property
    def service_url(self):
        return f"http://127.0.0.1:{self.port}"

    def is_connectable(self):
        return utils.is_connectable(self.port, "127.0.0.1")


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="charinspect-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        # chromedriver talks with Chromium through a pipe, as a minimal system
        # may not name localhost, the way it would go otherwise.
        for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--remote-debugging-pipe",
                     "--user-data-dir=" + self.profile):
            options.add_argument(flag)
        # Chromium's sandbox refuses root; for others, where no user namespace
        # can be made, it takes chromium-sandbox's helper.
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        try:
            self.driver = webdriver.Chrome(service=LoopbackService(shutil.which("chromedriver")), options=options)
        except BaseException:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise

    def __enter__(self):
        return self.driver

    def __exit__(self, *exception):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
