#pragma once

#include <QString>
#include <string>
#include <vector>

// The about box's notice as a reader sees it, one UTF-8 string a line.
inline std::vector<std::string> NoticeLines() {
  return {
      "Velmora - orologio analogico di Orologiaio",
      "Copyright © 1999 Orologiaio",
      "",
      "     Questo programma è gratuito: si può",
      "usare, copiare e distribuire libera-",
      "mente e senza alcun compenso" + std::string(13, '.'),
      std::string(6, '.') + "GRATIS" + std::string(9, '.'),
      "     Il programma va bene ed è stato",
      "provato a lungo su più  PC, comun-",
      "que l'autore  NON  RISPONDE   DI",
      "EVENTUALI DANNI O DISSERVIZI,",
      "supposti o  reali, derivanti dall'uso di",
      "questo programma.",
      "     Se vi è piaciuto fatemelo sapere,",
      "grazie.",
      "E-MAIL:",
      "orologiaio@example.org",
  };
}

inline std::string JoinedBy(const std::vector<std::string>& lines, char separator) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += separator;
    out += lines[i];
  }
  return out;
}

// As the program hands it over: single bytes of code page 1252, which for every character of
// the notice are its Latin-1 bytes, the lines joined by a carriage return alone.
inline std::string NoticeBytes() {
  return QString::fromStdString(JoinedBy(NoticeLines(), '\r')).toLatin1().toStdString();
}
