#include "menus/calculator.h"

int main() { return brasswick::runCalculator(); }
