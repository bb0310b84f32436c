// The date routines: the current local date and the English month names. Each program answers to
// its program name and to its entry name alike.
#pragma once

extern "C" {
// KDR-DATE: the current local date, CCYYMMDD (8 characters, out).
void KDR8100(char* date);
void KDR_DATE(char* date);
// KDRC-MONTH-NAME-YMD: the month name (9 characters, upper case, space-padded) of a CCYYMMDD date.
void KDR1225(const char* date, char* name);
void KDRC_MONTH_NAME_YMD(const char* date, char* name);
// KDRC-MONTH-NAME: the month name of a date whose first two characters are the month (MMDDCCYY);
// "UNKNOWN" for anything but "01" to "12".
void KDR1220(const char* date, char* name);
void KDRC_MONTH_NAME(const char* date, char* name);
}
