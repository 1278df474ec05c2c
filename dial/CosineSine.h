#pragma once

// cos a and sin a in extended precision, within a few units of its last place for any angle
// below 2^32 in magnitude, worked out here rather than by the maths library: its sine and
// cosine bring about 300 kB of tables and code into the clock's memory for six calls a second.
struct CosineSine {
  long double cos = 1;
  long double sin = 0;
};

CosineSine CosineSineOf(long double angle);
