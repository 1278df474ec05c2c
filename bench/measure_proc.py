"""What /proc says a process spends: CPU time and context switches per thread, and memory.

Threads come and go; a watch samples them at the start, now and then during the window and
at the end. A thread born in the window counts from zero; one that ends in it counts up to
the last sample that saw it, so what it ran after that sample is lost (reported as such).
"""

import os
from dataclasses import dataclass, field


@dataclass(frozen=True)
class ThreadCost:
    name: str
    cpu_ns: int = 0
    voluntary: int = 0
    involuntary: int = 0

    def minus(self, earlier):
        return ThreadCost(
            self.name,
            self.cpu_ns - earlier.cpu_ns,
            self.voluntary - earlier.voluntary,
            self.involuntary - earlier.involuntary,
        )


def _read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def _status_fields(text):
    fields = {}
    for line in text.splitlines():
        key, _, value = line.partition(":")
        fields[key] = value.strip()
    return fields


def _thread(task_dir):
    # sum_exec_runtime: nanoseconds on the CPU, exact where utime/stime count whole ticks.
    cpu_ns = int(_read(f"{task_dir}/schedstat").split()[0])
    status = _status_fields(_read(f"{task_dir}/status"))
    return ThreadCost(
        _read(f"{task_dir}/comm").strip(),
        cpu_ns,
        int(status["voluntary_ctxt_switches"]),
        int(status["nonvoluntary_ctxt_switches"]),
    )


def threads(pid):
    """tid -> ThreadCost for every thread of `pid` alive now."""
    found = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            found[int(tid)] = _thread(f"/proc/{pid}/task/{tid}")
        except (FileNotFoundError, ProcessLookupError):
            continue
    return found


def memory_kb(pid):
    """(VmRSS, Pss, VmHWM) in kB. PSS shares each page among the processes that map it,
    so that libraries other programs also use count only in part."""
    status = _status_fields(_read(f"/proc/{pid}/status"))
    rollup = _status_fields(_read(f"/proc/{pid}/smaps_rollup"))
    return (
        int(status["VmRSS"].split()[0]),
        int(rollup["Pss"].split()[0]),
        int(status["VmHWM"].split()[0]),
    )


@dataclass
class ThreadWatch:
    pid: int
    first: dict = field(default_factory=dict)
    last: dict = field(default_factory=dict)
    vanished: set = field(default_factory=set)

    def start(self):
        self.first = threads(self.pid)
        self.last = dict(self.first)

    def sample(self):
        now = threads(self.pid)
        self.vanished |= self.last.keys() - now.keys()
        self.last.update(now)

    @property
    def appeared(self):
        return self.last.keys() - self.first.keys()

    def costs(self):
        """tid -> ThreadCost spent between start() and the last sample()."""
        return {
            tid: cost.minus(self.first.get(tid, ThreadCost(cost.name)))
            for tid, cost in self.last.items()
        }
