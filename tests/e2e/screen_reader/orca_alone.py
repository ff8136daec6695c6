"""Starts Orca as its own launcher does, less the launcher's one-per-user
rule: that launcher refuses to start while any process of the same user
is named "orca" (a user's own screen reader, another run of the suite),
and names itself so, which would stop theirs. This one keeps the name of
the Python that runs it and leaves other Orcas alone.
Usage: orca_alone.py ORCA-ARGUMENT..."""

import sys

LAUNCHER = "/usr/bin/orca"

launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with open(LAUNCHER, encoding="utf-8") as file:
    exec(compile(file.read(), LAUNCHER, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.argv = [LAUNCHER] + sys.argv[1:]
sys.exit(launcher["main"]())
