#!/usr/bin/python3
"""Runs a command with its standard output on a pseudo-terminal, and prints
its exit status and then whatever it wrote to the terminal.

    on_terminal.py COMMAND [ARGUMENT ...]
"""
import os
import pty
import subprocess
import sys

controller, terminal = pty.openpty()
status = subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=terminal).returncode
os.close(terminal)
written = b""
while True:
    try:
        chunk = os.read(controller, 65536)
    except OSError:  # EIO once the terminal side is closed and drained
        break
    if not chunk:
        break
    written += chunk
sys.stdout.write(f"{status}\n")
sys.stdout.buffer.write(written)
