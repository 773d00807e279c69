// Unlit under a name that makes its materials blend.

#include Unlit
