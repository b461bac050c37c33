// Libraries opened at run time, such as the GL driver, stay mapped until the test program ends. The leak
// checker can then tell what they keep for the whole run from what our code loses, and name them.
extern "C" int dlclose(void*) {
    return 0;
}
