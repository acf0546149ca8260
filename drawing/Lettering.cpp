#include "Lettering.h"

std::string LetteringFamilyList() {
    std::string list;
    for (const std::string_view family : kLetteringFamilies) {
        list += family;
        list += ", ";
    }
    return list + "sans-serif";
}
