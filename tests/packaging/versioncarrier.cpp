// An empty program that carries a version resource, so the Windows cross-check can read what
// the real programs get.
int main()
{
    return 0;
}
