// Controls carry their design names as object names: tests and the windows' own layout code
// find them by these names.
#pragma once

#include <QObject>
#include <QString>

template <class T>
T* Named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
