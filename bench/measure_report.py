"""The measure's figures as Markdown: one table per question, ready for the docs.

Every program ran once per pass, all at the same time; a figure is the median over the
passes, and a target's ratio the median of the clock's ratio to the floor in each pass, so
that the load of the moment moves both sides of it alike.
"""

from dataclasses import dataclass, field
from statistics import median

CLOCK = "Velmora_3"
FLOOR = "Qt floor"
BORDER_FLOOR = "Qt floor with the border"
CLIENT_CPU_RATIO = 1.25
SERVER_CPU_RATIO = 1.5
RSS_MARGIN_MB = 2.0
FIRST_PAINT_MARGIN_MS = 5.0
SWITCHES_LIMIT = 1.1


@dataclass
class Figures:
    """One program's cost over one pass's steady window, scaled per minute or per second."""

    label: str
    client_cpu_ms: float
    server_cpu_ms: float
    switches_per_s: float
    rss_mb: float
    pss_mb: float
    peak_rss_mb: float
    threads: list = field(default_factory=list)


@dataclass
class Program:
    """One program's passes and its timed launches."""

    label: str
    passes: list = field(default_factory=list)
    first_paints_ms: list = field(default_factory=list)
    warm_up_ms: float = float("nan")
    checks_ms: list = field(default_factory=list)

    def figure(self, attribute):
        if attribute == "first_paint_ms":
            return median(self.first_paints_ms) if self.first_paints_ms else float("inf")
        return median(getattr(p, attribute) for p in self.passes)


@dataclass(frozen=True)
class ThreadRow:
    name: str
    tid: int
    cpu_ms: float
    voluntary_per_s: float
    involuntary_per_s: float
    note: str


_COLUMNS = [
    ("client CPU /min", "client_cpu_ms", "{:.1f} ms"),
    ("X server CPU /min", "server_cpu_ms", "{:.1f} ms"),
    ("voluntary context switches/s (all threads)", "switches_per_s", "{:.2f}"),
    ("RSS", "rss_mb", "{:.1f} MB"),
    ("PSS", "pss_mb", "{:.1f} MB"),
    ("peak RSS", "peak_rss_mb", "{:.1f} MB"),
    ("exec to first paint (median)", "first_paint_ms", "{:.1f} ms"),
]


def _row(cells):
    return "| " + " | ".join(cells) + " |"


def _ratio(value, reference):
    return value / reference if reference > 0 else float("inf")


def pass_ratios(clock, floor, attribute):
    return [
        _ratio(getattr(c, attribute), getattr(f, attribute))
        for c, f in zip(clock.passes, floor.passes)
    ]


def figures_table(programs):
    lines = [
        _row(["program"] + [title for title, _, _ in _COLUMNS]),
        _row(["---"] * (len(_COLUMNS) + 1)),
    ]
    for p in programs:
        lines.append(_row([f"`{p.label}`"] + [fmt.format(p.figure(a)) for _, a, fmt in _COLUMNS]))
    return "\n".join(lines)


@dataclass(frozen=True)
class Target:
    text: str
    clock: str
    floor: str
    measured: str
    limit: str
    met: bool


def targets(clock, floor, border_floor):
    # CPU against the floor that also shows the border: those pixels any Qt program must send.
    def ratio(text, attribute, limit):
        value = median(pass_ratios(clock, border_floor, attribute))
        return Target(
            text,
            f"{clock.figure(attribute):.1f} ms",
            f"{border_floor.figure(attribute):.1f} ms (with the border)",
            f"{value:.2f}×",
            f"{limit:g}×",
            value <= limit,
        )

    rss_beyond = median(c.rss_mb - f.rss_mb for c, f in zip(clock.passes, floor.passes))
    # Launched one after the other in each round: the median of the rounds' differences
    # leaves out what the load of the moment adds to both.
    paint_beyond = median(c - f for c, f in zip(clock.first_paints_ms, floor.first_paints_ms))
    switches = clock.figure("switches_per_s")
    return [
        ratio(
            f"client CPU ≤ {CLIENT_CPU_RATIO:g}× the border floor's",
            "client_cpu_ms",
            CLIENT_CPU_RATIO,
        ),
        ratio(
            f"X server CPU ≤ {SERVER_CPU_RATIO:g}× the border floor's",
            "server_cpu_ms",
            SERVER_CPU_RATIO,
        ),
        Target(
            f"RSS ≤ the floor's + {RSS_MARGIN_MB:g} MB",
            f"{clock.figure('rss_mb'):.1f} MB (PSS {clock.figure('pss_mb'):.1f})",
            f"{floor.figure('rss_mb'):.1f} MB (PSS {floor.figure('pss_mb'):.1f})",
            f"{rss_beyond:+.2f} MB",
            f"+{RSS_MARGIN_MB:g} MB",
            rss_beyond <= RSS_MARGIN_MB,
        ),
        Target(
            f"exec to first paint ≤ the floor's + {FIRST_PAINT_MARGIN_MS:g} ms",
            f"{clock.figure('first_paint_ms'):.1f} ms",
            f"{floor.figure('first_paint_ms'):.1f} ms",
            f"{paint_beyond:+.1f} ms",
            f"+{FIRST_PAINT_MARGIN_MS:g} ms",
            paint_beyond <= FIRST_PAINT_MARGIN_MS,
        ),
        Target(
            f"≤ {SWITCHES_LIMIT:g} voluntary switches/s, all threads",
            f"{switches:.2f}",
            f"{floor.figure('switches_per_s'):.2f}",
            f"{switches:.2f}",
            f"{SWITCHES_LIMIT:g}",
            switches <= SWITCHES_LIMIT,
        ),
    ]


def targets_table(rows):
    lines = [
        _row(["target", CLOCK, FLOOR, "measured", "limit", "met"]),
        _row(["---"] * 6),
    ]
    for t in rows:
        lines.append(
            _row([t.text, t.clock, t.floor, t.measured, t.limit, "yes" if t.met else "**no**"])
        )
    lines.append("")
    lines.append(f"{sum(1 for t in rows if t.met)} of {len(rows)} targets met.")
    return "\n".join(lines)


def passes_table(clock, floor, border_floor):
    """Each pass's ratios, to show the spread behind the medians."""
    lines = [
        _row(
            [
                "pass",
                "client CPU ÷ border floor",
                "X server CPU ÷ border floor",
                "RSS − floor's",
            ]
        ),
        _row(["---"] * 4),
    ]
    client = pass_ratios(clock, border_floor, "client_cpu_ms")
    server = pass_ratios(clock, border_floor, "server_cpu_ms")
    for number, (c, s, cp, fp) in enumerate(
        zip(client, server, clock.passes, floor.passes), start=1
    ):
        lines.append(_row([str(number), f"{c:.2f}×", f"{s:.2f}×", f"{cp.rss_mb - fp.rss_mb:+.2f} MB"]))
    return "\n".join(lines)


def threads_table(figures):
    lines = [
        _row(["thread (comm)", "tid", "CPU /min", "voluntary switches/s", "involuntary/s", "note"]),
        _row(["---"] * 6),
    ]
    for t in sorted(figures.threads, key=lambda t: (-t.cpu_ms, t.tid)):
        lines.append(
            _row(
                [
                    t.name,
                    str(t.tid),
                    f"{t.cpu_ms:.1f} ms",
                    f"{t.voluntary_per_s:.2f}",
                    f"{t.involuntary_per_s:.2f}",
                    t.note,
                ]
            )
        )
    lines.append(
        _row(
            [
                "**all**",
                str(len(figures.threads)),
                f"{sum(t.cpu_ms for t in figures.threads):.1f} ms",
                f"{sum(t.voluntary_per_s for t in figures.threads):.2f}",
                f"{sum(t.involuntary_per_s for t in figures.threads):.2f}",
                "",
            ]
        )
    )
    return "\n".join(lines)


def launches_line(programs):
    return "; ".join(
        f"`{p.label}` " + ", ".join(f"{ms:.1f}" for ms in p.first_paints_ms)
        + f" (warm-up {p.warm_up_ms:.1f}, not counted)"
        for p in programs
    )
