"""The X clipboard, as a user's other program fills it."""

import subprocess


def own_clipboard(data):
    """Puts data on the clipboard; xclip stays behind to serve it until another owner takes over."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=data, check=True, timeout=10,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
