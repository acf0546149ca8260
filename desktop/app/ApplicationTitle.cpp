/*
 * Cuts a title from a path; without a slash, lastIndexOf gives −1 and the whole string is used.
 */
#include "ApplicationTitle.h"

QString ApplicationTitle(const QString& executablePath) {
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    // front() needs a character, and ".bin" leaves none.
    if (name.isEmpty()) {
        return name;
    }
    return name.front() + name.mid(1).toLower();
}
