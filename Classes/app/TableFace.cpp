#include "TableFace.h"

#include "RummyApplication.h"

TableFace* TableFace::current() { return RummyApplication::getDelegate(); }
