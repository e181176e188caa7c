// The program a layer's link check builds: it is never run, only linked.
int main() { return 0; }
