// Prints the decimal separator the program would use in this environment.
#include "DecimalSeparator.h"

#include <cstdio>

int main() {
    std::fputs(CurrentDecimalSeparator().c_str(), stdout);
    return 0;
}
