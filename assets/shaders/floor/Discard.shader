#shader Hidden/Vantori/Discard

#pass
#fragment
void main() {
    discard;
}
