/* A program in C that calls the library as any program using its one header
 * and pkg-config file would: the header must compile as C and the library
 * must link and answer. */
#include <zelvalidator.h>

#include <stdio.h>

int main(void)
{
    long version = (long)ZELGetInteger3EZ(ZELENGINEVERSION);
    if (version <= 0) {
        fprintf(stderr, "ZELGetInteger3EZ(ZELENGINEVERSION) answered %ld\n", version);
        return 1;
    }
    return 0;
}
