#pragma once

#include <QString>

// The application's title, from the executable's path: the directory dropped,
// the name cut at its first full stop, every character after the first in
// lower case ("/usr/bin/LAB.Work.bin" gives "Lab").
QString ApplicationTitle(const QString& executablePath);
