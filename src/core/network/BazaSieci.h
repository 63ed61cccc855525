#pragma once
// Wczytywanie sieci z bazy danych zarządcy (operacja serwisowa): po nim zapis
// pliku sieci daje "FDane.bin".

#include "Siec.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace tks {

class Interakcja;

// Nazwa połączenia i alias bazy sieci.
inline const QString kNazwaBazySieci = QStringLiteral("Dane");
inline const QString kAliasBazySieci = QStringLiteral("Taks2017");

// Łączy z bazą sieci. `polaczenie` to ścieżka do pliku SQLite,
// "postgresql://użytkownik:hasło@host:port/baza" albo "odbc://DSN".
// Przed próbą połączenia pokazuje komunikat "proba polaczenia z bza".
// Zwraca nullopt i opis błędu, gdy połączyć się nie da.
std::optional<QSqlDatabase> PolaczZBazaSieci(const QString& polaczenie, Interakcja& interakcja, QString& blad);
void ZamknijBazeSieci();

// Wypełnia model z bazy. Błędy pojedynczych wierszy stacji i odcinków są
// zgłaszane przez interakcję i wczytywanie idzie dalej; błąd, którego nie
// da się obejść (brak tabeli, klucz poza tablicą), przerywa wczytywanie,
// zwraca false i zostawia model bez zmian. Czasy trafiają do `dziennik`.
bool WczytajLinieZBazy(Siec& siec, QSqlDatabase& baza, Interakcja& interakcja, QStringList& dziennik, QString& blad);

} // namespace tks
