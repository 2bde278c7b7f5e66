/*
 * Maps each enumerator to its own spelling; a number outside the enumeration gives an empty view.
 */
#include "localisation/ObjAdressType.h"

std::string_view ToString(ObjAdressType value) {
    switch (value) {
        case ObjAdressType::objName:
            return "objName";
        case ObjAdressType::objTag:
            return "objTag";
        case ObjAdressType::compName:
            return "compName";
    }
    return {};
}
