/*
 * Turns an errno value into the German sentence used in file error messages.
 */
#include "settings/file_error.hpp"

#include <cerrno>
#include <cstring>

namespace tarvolin::settings {

// Several numbers share a sentence; EACCES and EPERM, for instance, both give "Keine
// Berechtigung.". EDQUOT is listed only where the platform's errno defines it.
std::string germanFileErrorCause(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "Die Datei oder ihr Ordner existiert nicht.";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung.";
    case ENOSPC:
        return "Der Datenträger ist voll.";
#ifdef EDQUOT // Windows has no disk quotas in errno
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft.";
#endif
    case EFBIG:
        return "Die Datei wäre zu groß.";
    case EROFS:
        return "Das Dateisystem ist schreibgeschützt.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
        return "Das ist ein Ordner, keine Datei.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen im Pfad.";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers.";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien.";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei ist belegt.";
    default:
        break;
    }
    // Any other number, 0 included, gets strerror's wording inside the German frame, in whatever
    // language the C library uses.
    return std::string("Unbekannter Fehler (") + std::strerror(errorNumber) + ").";
}

} // namespace tarvolin::settings
