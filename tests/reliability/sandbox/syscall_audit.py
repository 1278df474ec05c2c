"""Reads the per-process files of `strace -ff -y` and prints every call by which the traced
program writes to the file system, listens, connects or sends somewhere it may not, or starts
another program; exits 1 when there is one.

Usage: syscall_audit.py TRACE_PREFIX EXECUTABLE [--connect ADDRESS]... [--write GLOB]...
                        [--present DIRECTORY]...
  --connect ADDRESS   a Unix socket the program may connect to: a path, or @name for an
                      abstract one
  --write GLOB        a file the program may create or open for writing (fnmatch pattern)
  --present DIRECTORY a directory the program may try to create when it already exists
A call counts whether or not it succeeded: a refused write is still an attempt to write."""

import argparse
import fnmatch
import glob
import os
import re
import sys

# Devices, not files: writes to them keep nothing. ALSA's PCM and control devices; PulseAudio's
# shared-memory pool where it cannot use a memfd (created and unlinked at once).
DEVICE_WRITES = ["/dev/null", "/dev/snd/*", "/dev/shm/pulse-shm-*"]
# A memfd is memory that only looks like a file.
MEMORY_FILES = ["/memfd:*"]

WRITE_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC)\b")
CALL = re.compile(r"^(?P<name>\w+)\((?P<args>.*?)(\) += (?P<result>.*)| <unfinished \.\.\.>)$")
DIRFD = re.compile(r"^(AT_FDCWD|\d+)(<(?P<dir>[^>]*)>)?, ")
FD = re.compile(r"^\d+<(?P<path>[^>]*)>")
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
UNIX_ADDRESS = re.compile(r'sa_family=AF_UNIX, sun_path=(?P<abstract>@?)"(?P<path>(?:[^"\\]|\\.)*)"')
FAMILY = re.compile(r"sa_family=(AF_\w+)")

# Calls that change the file system whatever their arguments.
PATH_CHANGES = {
    "mkdir", "mkdirat", "rmdir", "unlink", "unlinkat", "rename", "renameat", "renameat2",
    "link", "linkat", "symlink", "symlinkat", "truncate", "chmod", "fchmodat", "chown",
    "lchown", "fchownat", "utime", "utimes", "utimensat", "futimesat", "mknod", "mknodat",
    "setxattr", "lsetxattr", "removexattr", "lremovexattr",
}
# The same through an open descriptor.
FD_CHANGES = {"ftruncate", "fchmod", "fchown", "fsetxattr", "fremovexattr"}
OPENS = {"open", "openat", "openat2", "creat"}
LISTENING = {"bind", "listen", "accept", "accept4"}
SENDS = {"sendto", "sendmsg", "sendmmsg"}
CONNECTS = {"connect"}
EXECS = {"execve", "execveat"}


def unescape(text):
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape")


def first_path(args):
    """The first path argument, made absolute against the directory descriptor before it."""
    match = STRING.search(args)
    if not match:
        return None
    path = unescape(match.group(1))
    dirfd = DIRFD.match(args)
    if not path.startswith("/") and dirfd and dirfd.group("dir"):
        path = os.path.join(dirfd.group("dir"), path)
    return os.path.normpath(path)


def matches(path, patterns):
    return path is not None and any(fnmatch.fnmatchcase(path, p) for p in patterns)


class Audit:
    def __init__(self, executable, connects, writes, present):
        self.executable = os.path.realpath(executable)
        self.connects = set(connects)
        self.writes = DEVICE_WRITES + MEMORY_FILES + writes
        self.present = {os.path.normpath(p) for p in present}
        self.execs = 0
        self.findings = []

    def report(self, pid, why, line):
        self.findings.append(f"{pid}: {why}: {line}")

    def check(self, pid, line):
        call = CALL.match(line)
        if not call:
            return
        name, args, result = call.group("name"), call.group("args"), call.group("result") or ""
        if name in OPENS:
            path = first_path(args)
            if (name == "creat" or WRITE_FLAGS.search(args)) and not matches(path, self.writes):
                self.report(pid, "opens a file for writing", line)
        elif name in PATH_CHANGES:
            path = first_path(args)
            if name in ("mkdir", "mkdirat") and path in self.present and "EEXIST" in result:
                return
            if not matches(path, self.writes):
                self.report(pid, "changes the file system", line)
        elif name in FD_CHANGES:
            fd = FD.match(args)
            if not (fd and matches(fd.group("path"), self.writes)):
                self.report(pid, "changes a file", line)
        elif name in LISTENING:
            self.report(pid, "offers a socket", line)
        elif name in CONNECTS:
            self.check_address(pid, "connects", line, args)
        elif name in SENDS:
            # Sending on a connected socket names no address: connect was checked.
            if FAMILY.search(args):
                self.check_address(pid, "sends", line, args)
        elif name in EXECS:
            path = first_path(args)
            self.execs += 1
            if self.execs > 1 or path is None or os.path.realpath(path) != self.executable:
                self.report(pid, "starts a program", line)

    def check_address(self, pid, verb, line, args):
        unix = UNIX_ADDRESS.search(args)
        if unix:
            address = unix.group("abstract") + unescape(unix.group("path"))
            if address in self.connects:
                return
        family = FAMILY.search(args)
        where = family.group(1) if family else "an unknown address"
        self.report(pid, f"{verb} to {where} it may not", line)

    def run(self, prefix):
        files = sorted(glob.glob(glob.escape(prefix) + ".*"))
        if not files:
            print(f"no trace files {prefix}.*", file=sys.stderr)
            return False
        for file in files:
            pid = file.rsplit(".", 1)[1]
            with open(file, encoding="latin-1") as trace:
                for line in trace:
                    self.check(pid, line.rstrip("\n"))
        if self.execs == 0:
            self.findings.append(f"the trace never shows {self.executable} starting")
        for finding in self.findings:
            print(finding)
        return not self.findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("prefix")
    parser.add_argument("executable")
    parser.add_argument("--connect", action="append", default=[])
    parser.add_argument("--write", action="append", default=[])
    parser.add_argument("--present", action="append", default=[])
    options = parser.parse_args()
    audit = Audit(options.executable, options.connect, options.write, options.present)
    sys.exit(0 if audit.run(options.prefix) else 1)


if __name__ == "__main__":
    main()
