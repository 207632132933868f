#shader Hidden/Vantori/ClearColor
#property color _Color 0 0 0 0

#screen-pass
#fragment
void main() {
    oColor = _Color;
}
