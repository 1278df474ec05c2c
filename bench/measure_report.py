"""The measure's figures as Markdown: one table per question, ready for the README."""

from dataclasses import dataclass, field
from statistics import median

CLOCK = "Velmora_3"
FLOOR = "Qt floor"
RSS_LIMIT_MB = 25.0
SWITCHES_LIMIT = 2.0


@dataclass
class Figures:
    """One program's cost over the steady window, scaled per minute or per second."""

    label: str
    client_cpu_ms: float
    server_cpu_ms: float
    switches_per_s: float
    rss_mb: float
    peak_rss_mb: float
    threads: list = field(default_factory=list)
    first_paints_ms: list = field(default_factory=list)
    checks_ms: list = field(default_factory=list)

    @property
    def first_paint_ms(self):
        return median(self.first_paints_ms) if self.first_paints_ms else float("inf")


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
    ("peak RSS", "peak_rss_mb", "{:.1f} MB"),
    ("exec to first paint (median)", "first_paint_ms", "{:.1f} ms"),
]


def _row(cells):
    return "| " + " | ".join(cells) + " |"


def _cheaper(references, attribute):
    return min(references, key=lambda f: getattr(f, attribute))


def _ratio(value, reference):
    return value / reference if reference > 0 else float("inf")


def figures_table(clock, references, floor):
    lines = [
        _row(["program"] + [title for title, _, _ in _COLUMNS]),
        _row(["---"] * (len(_COLUMNS) + 1)),
    ]
    for f in [clock] + references + [floor]:
        lines.append(_row([f"`{f.label}`"] + [fmt.format(getattr(f, a)) for _, a, fmt in _COLUMNS]))
    ratios = []
    for _, attribute, _ in _COLUMNS:
        reference = _cheaper(references, attribute)
        ratios.append(f"{_ratio(getattr(clock, attribute), getattr(reference, attribute)):.2f}×")
    lines.append(_row([f"{CLOCK} ÷ cheaper xclock"] + ratios))
    return "\n".join(lines)


def targets_table(clock, references):
    def against(attribute, fmt):
        reference = _cheaper(references, attribute)
        value, limit = getattr(clock, attribute), getattr(reference, attribute)
        return (
            fmt.format(value),
            f"{fmt.format(limit)} (`{reference.label}`)",
            f"{_ratio(value, limit):.2f}×",
            value <= limit,
        )

    def absolute(value, limit, fmt):
        return fmt.format(value), fmt.format(limit), f"{_ratio(value, limit):.2f}×", value <= limit

    rows = [
        ("client CPU ≤ 1.0× the cheaper xclock", *against("client_cpu_ms", "{:.1f} ms")),
        ("X server CPU ≤ 1.0× the cheaper xclock", *against("server_cpu_ms", "{:.1f} ms")),
        (
            f"≤ {SWITCHES_LIMIT:g} context switches/s",
            *absolute(clock.switches_per_s, SWITCHES_LIMIT, "{:.2f}"),
        ),
        (f"RSS ≤ {RSS_LIMIT_MB:g} MB", *absolute(clock.rss_mb, RSS_LIMIT_MB, "{:.1f} MB")),
        ("first paint no later than xclock's", *against("first_paint_ms", "{:.1f} ms")),
    ]
    lines = [
        _row(["target", CLOCK, "limit", "ratio", "met"]),
        _row(["---"] * 5),
    ]
    for target, value, limit, ratio, met in rows:
        lines.append(_row([target, value, limit, ratio, "yes" if met else "**no**"]))
    met = sum(1 for *_, ok in rows if ok)
    lines.append("")
    lines.append(f"{met} of {len(rows)} targets met.")
    return "\n".join(lines)


def beyond_floor_table(clock, references, floor):
    """What the clock costs beyond Qt's floor, set against the cheaper xclock."""
    rows = [
        ("client CPU /min", "client_cpu_ms", "{:.1f} ms"),
        ("X server CPU /min", "server_cpu_ms", "{:.1f} ms"),
        ("RSS", "rss_mb", "{:.1f} MB"),
        ("exec to first paint (median)", "first_paint_ms", "{:.1f} ms"),
    ]
    lines = [
        _row(["figure", CLOCK, FLOOR, f"{CLOCK} beyond the floor", "cheaper xclock"]),
        _row(["---"] * 5),
    ]
    for title, attribute, fmt in rows:
        value, base = getattr(clock, attribute), getattr(floor, attribute)
        reference = _cheaper(references, attribute)
        lines.append(
            _row(
                [
                    title,
                    fmt.format(value),
                    fmt.format(base),
                    fmt.format(value - base),
                    f"{fmt.format(getattr(reference, attribute))} (`{reference.label}`)",
                ]
            )
        )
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


def launches_line(figures):
    return "; ".join(
        f"`{f.label}` " + ", ".join(f"{ms:.1f}" for ms in f.first_paints_ms) for f in figures
    )
