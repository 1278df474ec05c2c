/*
 * Answers locale queries from three constant tables, so that expected dates and times do not
 * depend on the machine's settings. English is the fallback and has no test of its own in Named.
 */
#include "FixedLocaleSource.h"

namespace velmora::platform {

namespace {

// Days start with Sunday and months with January; the other tables must keep the same order.
const LocaleData kEnglish{
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    "HH:mm"};

const LocaleData kItalian{
    {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
     "ottobre", "novembre", "dicembre"},
    "HH:mm"};

const LocaleData kFinnish{
    {"sunnuntai", "maanantai", "tiistai", "keskiviikko", "torstai", "perjantai", "lauantai"},
    {"tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu", "kesäkuu", "heinäkuu", "elokuu",
     "syyskuu", "lokakuu", "marraskuu", "joulukuu"},
    "H.mm"};

}  // namespace

LocaleData FixedLocaleSource::UserLocale() const { return kEnglish; }

LocaleData FixedLocaleSource::Named(const String& localeName) const {
  // Drops the encoding: "it_IT.UTF-8" becomes "it_IT", and a name without a dot stays whole.
  const String language = localeName.substr(0, localeName.find('.'));
  if (language == "it_IT") return kItalian;
  if (language == "fi_FI") return kFinnish;
  return kEnglish;
}

}  // namespace velmora::platform
