"""Wine prefixes for the tests: one booted once (wineboot -i takes seconds
of CPU), copied for each suite or test that needs a fresh one, and removed
after with the folder its server kept in the temporary folder.

As a command: `wine_prefix.py boot BOOTED SHARED` boots BOOTED and makes
SHARED a copy of it with its server running; `wine_prefix.py remove
PREFIX...` stops their servers and removes them."""

import os
import shutil
import subprocess
import sys

# The prefix booted once for the whole run, when there is one.
BOOTED = os.environ.get("WINE_BOOTED_PREFIX", "")
# Wine asks for no Mono or Gecko, makes no menu entries in the home, and
# keeps its debug output to itself.
OVERRIDES = "mscoree,mshtml,winemenubuilder.exe="
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def environment(prefix, env=None):
    return dict(env or os.environ, WINEPREFIX=prefix, WINEDLLOVERRIDES=OVERRIDES, WINEDEBUG="-all")


def make(prefix, env=None, booted=BOOTED):
    """A fresh prefix at PREFIX: a copy of the booted one, or booted here if there is none."""
    if booted and os.path.isfile(os.path.join(booted, "system.reg")):
        # Not the name of the booted prefix's server folder: each copy's server makes its own.
        subprocess.run(["cp", "-a", booted, prefix], check=True)
        server_note = os.path.join(prefix, "wineserver")
        if os.path.lexists(server_note):
            os.remove(server_note)
    else:
        boot(prefix, env)


def boot(prefix, env=None):
    os.makedirs(prefix, exist_ok=True)
    subprocess.run(["wineboot", "-i"], env=environment(prefix, env), check=True, timeout=180, **QUIET)


def start_server(prefix, env=None):
    """The prefix's server started persistent, and the services Wine starts
    with its first program (wineboot), with nothing of the caller's output
    open: what a test program starts itself inherits that program's output,
    and whoever reads it (CTest) would wait for them to exit."""
    subprocess.run(["wineserver", "-p"], env=environment(prefix, env), check=True, timeout=60, **QUIET)
    subprocess.run(["wineboot"], env=environment(prefix, env), check=True, timeout=120, **QUIET)


def stop_server(prefix, env=None):
    subprocess.run(["sh", "-c", "wineserver -k; wineserver -w"], env=environment(prefix, env), timeout=60, **QUIET)


def stop(prefix, env=None):
    """Stops the prefix's server and removes the folder it kept its socket
    in (under TMPDIR, named in the prefix)."""
    env = env or os.environ
    stop_server(prefix, env)
    note = os.path.join(prefix, "wineserver")
    try:
        with open(note) as file:
            folder = file.read().strip()
        os.remove(note)
    except OSError:
        folder = ""
    if folder and "/" not in folder:
        shutil.rmtree(os.path.join(env.get("TMPDIR") or "/tmp", folder), ignore_errors=True)


def remove(prefix, env=None):
    """Stops the prefix's server and removes the prefix and its server's folder."""
    if os.path.isdir(prefix):
        stop(prefix, env)
        shutil.rmtree(prefix, ignore_errors=True)


def main(command, *prefixes):
    if command == "boot":
        booted, shared = prefixes
        remove(shared)
        remove(booted)
        boot(booted)
        stop(booted)  # its registry written out whole before it is copied
        make(shared, booted=booted)
        start_server(shared)
    elif command == "remove":
        for prefix in prefixes:
            remove(prefix)
    else:
        raise SystemExit("usage: wine_prefix.py boot BOOTED SHARED | remove PREFIX...")


if __name__ == "__main__":
    main(*sys.argv[1:])
