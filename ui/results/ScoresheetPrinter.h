#pragma once

#include "data/ScoresheetDAO.h"

#include <QDate>
#include <QString>

class QPrinter;

namespace rankery::ui {

// Prints the whole quiz as a grid to hand out: a line per team with its
// place, a column per round (Jokers marked "J"), and the total. Each page
// has the quiz title and the date at the top and the column headers; the
// text is at least 10 pt and stays inside the printable area. The pages turn
// to landscape when the rounds need the width, and when even that is too
// narrow the rounds go on over further pages, each repeating place and team.
class ScoresheetPrinter
{
public:
    // Prints one document on printer and ends it, which sends it off. An
    // empty title prints "Rankery Results". Raises a printer failure that
    // says which step failed.
    static void Print(QPrinter &printer, const data::Scoresheet &sheet, const QString &title,
                      const QDate &date);
};

} // namespace rankery::ui
