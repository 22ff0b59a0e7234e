#include "levels/level_engines.h"

levels::TTweak& Tweak()
{
    static levels::TTweak s_tweak;
    return s_tweak;
}

levels::TRandomTourna& RandomTourna()
{
    static levels::TRandomTourna s_tourna;
    return s_tourna;
}
