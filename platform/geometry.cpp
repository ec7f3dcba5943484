#include "platform/geometry.hpp"
